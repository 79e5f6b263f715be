# One static library per layer. Its sources are every .cpp of the folders given,
# so adding a file to a layer needs no edit here.
set(TILSET_WARNINGS -Wall -Wextra)

function(tilset_layer target)
  cmake_parse_arguments(L "" "" "DIRS;LIBS" ${ARGN})
  if(NOT L_DIRS)
    set(L_DIRS ".")
  endif()
  set(srcs)
  foreach(d IN LISTS L_DIRS)
    file(GLOB s CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp"
                                  "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h")
    list(APPEND srcs ${s})
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE ${TILSET_WARNINGS})
  target_compile_definitions(${target} PUBLIC
    TILSET_VERSION="${PROJECT_VERSION}"
    TILSET_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    TILSET_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    TILSET_VERSION_PATCH=${PROJECT_VERSION_PATCH}
    TILSET_VERSION_TWEAK=${PROJECT_VERSION_TWEAK}
    QT_NO_KEYWORDS)
  target_link_libraries(${target} PUBLIC ${L_LIBS})
endfunction()

# One GoogleTest executable per test folder: every .cpp in it.
# GUI tests link tilset_testmain_gui (QApplication, offscreen), the rest tilset_testmain.
function(tilset_test target)
  cmake_parse_arguments(T "GUI" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT srcs MATCHES "\\.cpp")
    return() # the folder has no tests yet
  endif()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${TILSET_WARNINGS})
  if(T_GUI)
    target_link_libraries(${target} PRIVATE tilset_testmain_gui ${T_LIBS})
  else()
    target_link_libraries(${target} PRIVATE tilset_testmain ${T_LIBS})
    # a test without a window must not load the widget modules (tests/CMakeLists.txt checks)
    set_property(GLOBAL APPEND PROPERTY TILSET_HEADLESS_TESTS ${target})
  endif()
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
