include(GoogleTest)

# quillory_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest executable per module; every case is reported by name. The test program's
# main (testing/test_main.cpp, compiled once for all) gives it its own registry store, state,
# data and config folders under the build tree, named for the program, and runs Qt offscreen.
function(quillory_add_test name)
  cmake_parse_arguments(ARG "" "ENVIRONMENT" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} quillory_test_main quillory_testing GTest::gmock
                                        GTest::gtest)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    # A failure in a suite's set-up makes GoogleTest print "SKIPPED" and exit non-zero; CTest
    # must see that as the failure it is.
    PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "^QUILLORY_NO_SKIP$"
               ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
