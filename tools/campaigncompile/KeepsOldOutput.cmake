# A compile that the disk cuts short keeps the earlier image whole (75,368 bytes, far larger than
# the limit).
include(${CMAKE_CURRENT_LIST_DIR}/../KeepsOldOutput.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(image ${WORK}/campaigns.md)
file(WRITE ${image} "an earlier image")
expect_output_kept(${image} ${TOOL} ${image} ${SAMPLE}/map/campaign_main/campaign.xml
                   ${SAMPLE}/map/campaign_side/campaign.xml)
