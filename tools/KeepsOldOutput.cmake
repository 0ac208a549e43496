# expect_output_kept(<output> <command> [args...])
#
# Runs the command under a 4 KiB file-size limit (bash's "ulimit -f" counts 1024-byte blocks) while
# <output> already holds an earlier result. The tool must end with exit code 1 (not die of the
# limit's SIGXFSZ, which would be 153), say why on stderr, leave <output> byte for byte as it was
# and leave no new file beside it.
function(expect_output_kept output)
  if(NOT EXISTS ${output})
    message(FATAL_ERROR "${output} must exist before the limited run")
  endif()
  file(READ ${output} before HEX)
  execute_process(COMMAND bash -c "ulimit -f 4 && exec \"$@\"" limited ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "under the file-size limit the tool gave exit ${rc}, not 1:\n${out}\n${err}")
  endif()
  if("${out}${err}" STREQUAL "")
    message(FATAL_ERROR "the tool failed without saying why")
  endif()
  file(READ ${output} after HEX)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "the failed run changed ${output}")
  endif()
  if(EXISTS ${output}.new~)
    message(FATAL_ERROR "the failed run left ${output}.new~ behind")
  endif()
endfunction()
