# Fails when a file of a lower layer includes a header of a higher one, or a file
# below the forms includes a form's header. ROOT is the tree to check.
#
# Layers, lowest first: support < core < descriptions, script, loaders (side by
# side: none includes another) < shell < shell/gui < tools/common (the tools' kit)
# < tools/fiscal_printer, tools/cash_register (the cash-register tools' shared part)
# < tools/cash_register/ka21, tools/cash_register/kb32 < tools/gui (the tools the
# program registers) < app (the program). Layers of one rank stand side by side: the
# three tools never include one another. The fiscal-printer tool and the cash-register
# branch (the shared part and both cash-register tools) stand apart at every rank:
# neither includes anything of the other. A folder named gui holds forms and widgets;
# a file outside every gui folder includes nothing from one, so the libraries below
# the forms build and are tested without a window; the program (app) is a window
# program. tests/ and bench/ may include any layer.
set(layers support core descriptions script loaders shell shell/gui tools tools/common
    tools/fiscal_printer tools/cash_register tools/cash_register/ka21 tools/cash_register/kb32
    tools/gui app)
set(rank_support 0)
set(rank_core 1)
set(rank_descriptions 2)
set(rank_script 2)
set(rank_loaders 2)
set(rank_shell 3)
set(rank_shell/gui 4)
set(rank_tools 5)
set(rank_tools/common 5)
set(rank_tools/fiscal_printer 6)
set(rank_tools/cash_register 6)
set(rank_tools/cash_register/ka21 7)
set(rank_tools/cash_register/kb32 7)
set(rank_tools/gui 8)
set(rank_app 9)
set(branch_tools/fiscal_printer printer)
set(branch_tools/cash_register register)
set(branch_tools/cash_register/ka21 register)
set(branch_tools/cash_register/kb32 register)

# The layer a path (relative to ROOT) lies in: its longest layer prefix.
function(layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" n)
    string(LENGTH "${found}" best)
    if(path MATCHES "^${layer}/" AND n GREATER best)
      set(found "${layer}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(in_gui_folder path out)
  get_filename_component(folder "${path}" DIRECTORY)
  if("/${folder}/" MATCHES "/gui/" OR "${folder}/" MATCHES "^app/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(globs)
foreach(top support core descriptions script loaders shell tools app)
  list(APPEND globs "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}" ${globs})
list(SORT files)

set(faults)
foreach(file IN LISTS files)
  layer_of("${file}" from)
  in_gui_folder("${file}" from_gui)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    layer_of("${header}" to)
    if(to STREQUAL "")
      continue() # not a header of a layer (generated form code, a header beside the file)
    endif()
    in_gui_folder("${header}" to_gui)
    set(apart FALSE)
    if(DEFINED branch_${to} AND DEFINED branch_${from} AND NOT "${branch_${to}}" STREQUAL "${branch_${from}}")
      set(apart TRUE)
    endif()
    if(NOT to STREQUAL from AND (apart OR NOT rank_${to} LESS rank_${from}))
      list(APPEND faults "${file} includes ${header}: ${to} is not below ${from}")
    elseif(to_gui AND NOT from_gui)
      list(APPEND faults "${file} includes ${header}: a form's header below the forms")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
message(STATUS "${checked} files keep to their layers")
