#!/bin/sh
# The command in front of every CTest entry of a test program:
#   SuiteResult.sh PASSED SAMPLE_DATA PROFILE_DIR PROGRAM ARGS...
# A test that the program's single-process run marked as passed (SuiteRun.cmake: an empty file
# PASSED/<Suite.Test>, newer than the program) passes at once; any other test, and the test
# listing, runs the program as asked. TARVANE_EACH_TEST_ALONE=1 runs every test alone, whatever
# the marks say. Only shell built-ins decide, so that a passed test starts no other process: the
# suite has thousands of entries.
passed=$1
export TARVANE_SAMPLE_DATA="$2"
export TARVANE_PROFILE_DIR="$3"
shift 3
program=$1
name=
for arg in "$@"; do
  case $arg in
    --gtest_filter=*) name=${arg#--gtest_filter=} ;;
  esac
done
case $name in
  ""|*..*|*"*"*|*"?"*|*:*) ;;
  *)
    if [ -z "$TARVANE_EACH_TEST_ALONE" ] && [ "$passed/$name" -nt "$program" ]; then
      echo "$name passed in the single-process run of $program"
      exit 0
    fi ;;
esac
exec "$@"
