include(GoogleTest)

# quillory_add_test(<name> [EACH_CASE] SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest executable per module. The test program's main (testing/test_main.cpp,
# compiled once for all) gives it its own registry store, home, state, data, config and cache
# folders under the build tree, named for the program, refuses writes elsewhere, runs Qt
# offscreen, and fails a test that reaches the user's browser or the machine's sound.
# Each suite is one CTest test, its cases run in one process (a process of a large test program
# costs about a second to start under the sanitizers); EACH_CASE makes every case its own test,
# for programs whose cases are long processes that should run side by side.
# The test files are compiled in batches of QUILLORY_TEST_BATCH, one translation unit each: the
# headers every test file includes (GoogleTest, Qt, the table) are then parsed once per batch.
set(QUILLORY_TEST_BATCH 8 CACHE STRING "Test files compiled together as one unit (1: each alone)")
set(QUILLORY_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QuilloryTestSuites.cmake)
function(quillory_add_test name)
  cmake_parse_arguments(ARG "EACH_CASE" "ENVIRONMENT" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(QUILLORY_TEST_BATCH GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLORY_TEST_BATCH})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} quillory_test_main quillory_testing GTest::gmock
                                        GTest::gtest)
  # Linked at a fixed address, the program starts without applying the two million or so
  # relocations that the sanitizers' data needs in a position-independent program: a third of
  # its start-up.
  target_link_options(${name} PRIVATE -no-pie)
  # What the programs its tests start find in place of the sound library and the browser.
  add_dependencies(${name} quillory_refused_sound)
  if(ARG_EACH_CASE)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      # A failure in a suite's set-up makes GoogleTest print "SKIPPED" and exit non-zero; CTest
      # must see that as the failure it is.
      PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "^QUILLORY_NO_SKIP$"
                 ENVIRONMENT "${ARG_ENVIRONMENT}")
    return()
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
set(WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(LIST_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])
set(TIMEOUT 600)
include([==[${QUILLORY_TEST_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
