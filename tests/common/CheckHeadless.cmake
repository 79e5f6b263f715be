# Fails when one of PROGRAMS (a ";"-separated list) would load one of MODULES
# (a "|"-separated list of Qt module names such as "Widgets|Gui"). ldd lists the
# libraries a program loads, including those its libraries bring.
find_program(LDD ldd REQUIRED)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND "${LDD}" "${program}" OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${program}")
  endif()
  string(REGEX MATCHALL "libQt6(${MODULES})[^ \t\n]*" found "${loaded}")
  if(found)
    message(FATAL_ERROR "${program} loads ${found}")
  endif()
  message(STATUS "${program}: none of ${MODULES}")
endforeach()
