# One static library per folder of the composer, made from whatever sources the folder holds,
# so adding a file never means editing a build script. A folder's windows (files named
# *_window, *_panel, *_dialog or *_box, and their *_ui builders) go into a second library,
# <name>_windows, so that what needs only the logic (the command line, benchmarks) links no window code. Widgets that are
# parts of a window (*_form, *_view) and the hosts that open a folder's windows for the main
# window (*_host) go there too. WHOLE keeps a folder that is all windows (the shell) in one library.
set(CODEMAKER_WARNINGS -Wall -Wextra -Wpedantic)
set(CODEMAKER_WINDOW_FILES ".*_(window|panel|dialog|box|form|view|host)(_ui)?\\.(cpp|h)$")

function(codemaker_static name sources deps)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CODEMAKER_WARNINGS})
  target_link_libraries(${name} PUBLIC ${deps})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

function(codemaker_layer name dir)
  cmake_parse_arguments(L "WHOLE" "" "DEPS;WINDOW_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  set(windows)
  if(NOT L_WHOLE)
    set(windows ${sources})
    list(FILTER windows INCLUDE REGEX "${CODEMAKER_WINDOW_FILES}")
    list(FILTER sources EXCLUDE REGEX "${CODEMAKER_WINDOW_FILES}")
  endif()
  set(logic_cpp ${sources})
  list(FILTER logic_cpp INCLUDE REGEX "\\.cpp$")
  if(logic_cpp)
    codemaker_static(${name} "${sources}" "${L_DEPS}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
  if(windows)
    codemaker_static(${name}_windows "${windows}" "${name};cm_ui;Qt6::Widgets;${L_WINDOW_DEPS}")
  endif()
endfunction()

# The library and, when the folder has windows, its window library.
function(codemaker_layer_all out)
  set(all)
  foreach(name IN LISTS ARGN)
    list(APPEND all ${name})
    if(TARGET ${name}_windows)
      list(APPEND all ${name}_windows)
    endif()
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
