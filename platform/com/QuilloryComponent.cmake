# quillory_add_component(<module name> SOURCES <files...> LIBRARIES <targets...>)
# Builds a component module, the shared library "<module name>.so" with the four exports made
# by QUILLORY_COM_SERVER, and registers it into the build's own registry store
# (${CMAKE_BINARY_DIR}/registry) with regsvr after each build.
function(quillory_add_component name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillory_com ${ARG_LIBRARIES})
  # clang leaves its sanitizers' runtime to the program that loads the module.
  if(NOT (QUILLORY_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  # The module exports its four entry points alone: what it takes from static libraries stays
  # its own, bound when it is linked rather than looked up by the loader each time it is loaded.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  add_dependencies(${name} regsvr)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QUILLORY_REGISTRY=${CMAKE_BINARY_DIR}/registry
            $<TARGET_FILE:regsvr> $<TARGET_FILE:${name}>
    COMMENT "Registering ${name}"
    VERBATIM)
endfunction()
