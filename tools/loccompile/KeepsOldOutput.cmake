# A compile that the disk cuts short keeps the earlier dump whole (it is 4,490,268 bytes, far
# larger than the limit).
include(${CMAKE_CURRENT_LIST_DIR}/../KeepsOldOutput.cmake)
file(REMOVE_RECURSE ${WORK})
file(COPY ${SAMPLE}/localization DESTINATION ${WORK})
set(dump ${WORK}/localization/texts/locdata.md)
file(WRITE ${dump} "an earlier dump")
expect_output_kept(${dump} ${TOOL} ${SAMPLE}/resource.src/localization ${WORK}/localization)
