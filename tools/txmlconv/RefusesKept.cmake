# Every input kept because it once broke a TXML reader is refused by --check: exit 1 and an error
# that names the file, never a crash (an exit of 128 or more), an assertion or a silent pass.
file(GLOB inputs ${CORPUS}/txml_text/* ${CORPUS}/txml_binary/*)
list(LENGTH inputs count)
if(count EQUAL 0)
  message(FATAL_ERROR "no kept inputs under ${CORPUS}")
endif()
foreach(input IN LISTS inputs)
  execute_process(COMMAND ${TOOL} --check ${input} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 20)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${input}: exit ${rc} instead of 1\n${out}${err}")
  endif()
  string(FIND "${err}" "${input}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${input}: the error does not name the file: ${err}")
  endif()
endforeach()
message(STATUS "${count} kept inputs refused")
