# Fails when one of PROGRAMS (a ";"-separated list) would load QtWidgets or QtGui:
# the support and core layers, and so every headless program, link Qt Core,
# Network and SerialPort only. ldd lists the libraries a program loads,
# including those its libraries bring.
find_program(LDD ldd REQUIRED)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND "${LDD}" "${program}" OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${program}")
  endif()
  string(REGEX MATCHALL "libQt6(Widgets|Gui)[^ \t\n]*" gui "${loaded}")
  if(gui)
    message(FATAL_ERROR "${program} loads ${gui}")
  endif()
  message(STATUS "${program}: no widget or GUI module")
endforeach()
