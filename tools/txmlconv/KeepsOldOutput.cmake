# A conversion that the disk cuts short keeps the earlier output file whole.
include(${CMAKE_CURRENT_LIST_DIR}/../KeepsOldOutput.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The earlier output: the small sample in binary form.
execute_process(COMMAND ${TOOL} --to binary ${SAMPLE} ${WORK}/out.bin RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "txmlconv --to binary failed: ${rc}")
endif()

# A document whose binary form is far larger than the limit.
set(text "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Units>\n")
foreach(i RANGE 1 500)
  string(APPEND text "\t<Unit>\n\t\t<s_name>knight ${i}</s_name>\n\t\t<i_level>${i}</i_level>\n\t</Unit>\n")
endforeach()
string(APPEND text "</Units>\n")
file(WRITE ${WORK}/big.xml "${text}")

expect_output_kept(${WORK}/out.bin ${TOOL} --to binary ${WORK}/big.xml ${WORK}/out.bin)
expect_output_kept(${WORK}/out.bin ${TOOL} --to text ${WORK}/big.xml ${WORK}/out.bin)

# Without the limit the same conversion replaces the file.
execute_process(COMMAND ${TOOL} --to binary ${WORK}/big.xml ${WORK}/out.bin RESULT_VARIABLE rc)
file(SIZE ${WORK}/out.bin size)
if(NOT rc EQUAL 0 OR size LESS 4096)
  message(FATAL_ERROR "the unlimited conversion gave exit ${rc} and ${size} bytes")
endif()
