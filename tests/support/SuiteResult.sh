#!/bin/sh
# The command in front of every CTest entry of a test program: "SuiteResult.sh PASSED PROGRAM
# ARGS...". A test the program's single-process run listed as passed (SuiteRun.cmake, newer than
# the program) passes at once; any other test, and the test listing, runs the program as asked.
# TARVANE_EACH_TEST_ALONE=1 runs every test alone, whatever the list says.
passed=$1
shift
program=$1
for arg in "$@"; do
  case $arg in
    --gtest_filter=*) name=${arg#--gtest_filter=} ;;
  esac
done
if [ -n "$name" ] && [ -z "$TARVANE_EACH_TEST_ALONE" ] && [ "$passed" -nt "$program" ] && grep -qxF -- "$name" "$passed"; then
  echo "$name passed in the single-process run of $program"
  exit 0
fi
exec "$@"
