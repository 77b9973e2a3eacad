# Run by CTest (from the include file quillory_add_test writes): lists the suites of a GoogleTest
# program and adds one test per suite, which runs the suite's cases in one process. The list is
# made again whenever the program is newer than it.
# Given: EXECUTABLE, WORKING_DIRECTORY, LIST_FILE, ENVIRONMENT, TIMEOUT.
if(NOT EXISTS "${EXECUTABLE}")
  add_test("${EXECUTABLE}_NOT_BUILT" "${EXECUTABLE}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${LIST_FILE}" OR "${EXECUTABLE}" IS_NEWER_THAN "${LIST_FILE}")
  execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column: "Suite." or "Prefix/Suite.  # TypeParam = ...".
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      # A failure in a suite's set-up makes GoogleTest print "SKIPPED" and exit non-zero; CTest
      # must see that as the failure it is.
      string(APPEND script
        "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
        " TIMEOUT ${TIMEOUT} SKIP_REGULAR_EXPRESSION [==[^QUILLORY_NO_SKIP$]==]"
        " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endif()
  endforeach()
  file(WRITE "${LIST_FILE}" "${script}")
endif()
include("${LIST_FILE}")
