# A console line of braced calls nested far deeper than the loader's bound, given to the host,
# then a line that must still run:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DDEPTH=5000 -P NestedLineTest.cmake
# The line is refused with exit code 1 and an error naming its line and column (the "{" past the
# bound of 256: 256 * "{expr " + 1), the next line prints its variable, and nothing crashes.
string(REPEAT "{expr " ${DEPTH} line)
execute_process(COMMAND ${TARVANE} --data ${DATA} --exec "${line}" --exec "g_splash_name"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "exit \"${rc}\", 1 expected\n${out}\n${err}")
endif()
if(NOT err MATCHES "console\\(1,1537\\): script calls nested deeper than 256\n")
  message(FATAL_ERROR "no error naming line and column:\n${err}")
endif()
if(NOT out MATCHES "^g_splash_name = ")
  message(FATAL_ERROR "the next line did not run:\n${out}")
endif()
if(err MATCHES "Sanitizer|bad_alloc|runtime error")
  message(FATAL_ERROR "${err}")
endif()
