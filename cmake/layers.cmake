# One static library per layer, each linking only the layers below it, so that an arrow that
# runs the wrong way does not link. tools/check_layers.sh checks the includes as well.
#   text -> platform (the ports) -> listing -> pipeline -> ops -> handlers -> app
# The loader (PE reader) is a library of its own. Files named *_win32.cpp need Windows: the
# Windows build adds them to renamer_win32 (cmake/windows.cmake).
function(renamer_layer name)
  cmake_parse_arguments(LAYER "" "" "DIRS;LINKS" ${ARGN})
  set(patterns)
  foreach(dir ${LAYER_DIRS})
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "(_win32\\.cpp|/platform/win32/.*)$")
  add_library(${name} STATIC ${sources})
  renamer_options(${name})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
endfunction()

renamer_layer(renamer_text DIRS text)
renamer_layer(renamer_platform DIRS platform LINKS renamer_text)
renamer_layer(renamer_loader DIRS loader)
renamer_layer(renamer_listing DIRS listing LINKS renamer_platform)
renamer_layer(renamer_pipeline DIRS pipeline LINKS renamer_listing)
renamer_layer(renamer_ops DIRS ops LINKS renamer_pipeline)
renamer_layer(renamer_handlers DIRS handlers LINKS renamer_ops)
renamer_layer(renamer_app DIRS app LINKS renamer_handlers renamer_loader)
