# Exit codes of the host's command line around --quanta and waiting console lines:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -P ExitCodeTest.cmake
# A --quanta with no level loaded before it, or --minutes 0, is a bad command line (2); a "{delay x}" is a failed
# command (1); a delay that the quanta after it outlast succeeds (0).
function(expect_exit code)
  execute_process(COMMAND ${TARVANE} --data ${DATA} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc STREQUAL "${code}")
    message(FATAL_ERROR "tarvane ${ARGN}: exit \"${rc}\", expected ${code}\n${out}\n${err}")
  endif()
endfunction()
expect_exit(2 --quanta 3)
expect_exit(2 --exec zqGetCurrentPlayer --quanta 3)
expect_exit(2 --quanta 3 --level single_missions/sample)
expect_exit(2 --level single_missions/sample --minutes 0)
expect_exit(1 --exec "{delay x}")
expect_exit(0 --level single_missions/sample --quanta 1 --exec "{delay 0.5}{zqGetCurrentPlayer}" --quanta 40)
