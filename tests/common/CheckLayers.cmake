# Fails when a file of a lower layer includes a header of a higher one, or a file
# below the forms includes a form's header. ROOT is the tree to check.
#
# Layers, lowest first: support < core < descriptions, script, loaders (side by
# side: none includes another) < shell < shell/gui < tools < shell/gui/main (the
# program, which wires the tools into the window). A folder named gui holds forms
# and widgets; a file outside every gui folder includes nothing from one, so the
# libraries below the forms build and are tested without a window. tests/ and
# bench/ may include any layer.
set(layers support core descriptions script loaders shell shell/gui tools shell/gui/main)
set(rank_support 0)
set(rank_core 1)
set(rank_descriptions 2)
set(rank_script 2)
set(rank_loaders 2)
set(rank_shell 3)
set(rank_shell/gui 4)
set(rank_tools 5)
set(rank_shell/gui/main 6)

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
  if("/${folder}/" MATCHES "/gui/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(globs)
foreach(top support core descriptions script loaders shell tools)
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
    if(NOT to STREQUAL from AND NOT rank_${to} LESS rank_${from})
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
