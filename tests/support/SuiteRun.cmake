# Runs every test of one test program in a single process and marks each test that passed with an
# empty file PASSED/<Suite.Test> (a parameterised test's "/" makes folders). The program's own
# CTest entries (one a test) take their verdict from the marks and run a test alone only when it is
# not marked (SuiteResult.sh):
# most of a test's cost under the sanitizers is the program's start and leak scan, paid here
# once for the whole program instead of once a test.
#
# The marks are written only when the process ended cleanly (exit code 0: no failed test, no leak
# or sanitizer report, no crash); otherwise every test of the program runs alone, as each would
# without the list, so the failing one is named. This entry itself always passes: the verdicts
# are the tests' own.
#   cmake -DPROGRAM=<test program> -DPASSED=<folder of marks> -P SuiteRun.cmake
file(REMOVE_RECURSE ${PASSED})
file(REMOVE ${PASSED}.json)
get_filename_component(folder ${PASSED} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${PROGRAM} --gtest_brief=1 --gtest_output=json:${PASSED}.json RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${PASSED}.json)
  message("The program did not end cleanly (${status}): each of its tests runs alone.")
  return()
endif()
file(READ ${PASSED}.json report)
string(JSON suites LENGTH "${report}" testsuites)
math(EXPR last_suite "${suites} - 1")
foreach(s RANGE ${last_suite})
  string(JSON suite GET "${report}" testsuites ${s} name)
  string(JSON tests LENGTH "${report}" testsuites ${s} testsuite)
  if(tests EQUAL 0)
    continue()
  endif()
  math(EXPR last_test "${tests} - 1")
  foreach(t RANGE ${last_test})
    string(JSON test GET "${report}" testsuites ${s} testsuite ${t} name)
    string(JSON result GET "${report}" testsuites ${s} testsuite ${t} result)
    string(JSON failures ERROR_VARIABLE no_failures LENGTH "${report}" testsuites ${s} testsuite ${t} failures)
    if(result STREQUAL "COMPLETED" AND (no_failures OR failures EQUAL 0))
      file(WRITE "${PASSED}/${suite}.${test}" "")
    endif()
  endforeach()
endforeach()
