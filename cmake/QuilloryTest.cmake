include(GoogleTest)

# quillory_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest executable per module; every case is reported by name. Tests run with a
# private registry store, state and data folders under the build tree and Qt offscreen.
function(quillory_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} quillory_testing GTest::gmock GTest::gtest_main)
  set(sandbox ${CMAKE_BINARY_DIR}/test-sandbox/${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILLORY_REGISTRY=${sandbox}/registry;XDG_STATE_HOME=${sandbox}/state;XDG_DATA_HOME=${sandbox}/data;XDG_CONFIG_HOME=${sandbox}/config;QUILLORY_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()
