# Compiles the sample campaigns into WORK, checks the image's size and a few of its fields, reads
# it back with --check, and has the tool refuse a file that is no image and a wrong command line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(image ${WORK}/campaigns.md)
execute_process(COMMAND ${TOOL} ${image} ${SAMPLE}/map/campaign_main/campaign.xml
                        ${SAMPLE}/map/campaign_side/campaign.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "campaigncompile failed (${result}):\n${output}\n${errors}")
endif()

file(SIZE ${image} size)
if(NOT size EQUAL 75368)
  message(FATAL_ERROR "${image} has ${size} bytes instead of 75368")
endif()
# Little-endian words at file offsets: the magic, the campaign count, the first campaign's name
# (an offset from the record's start: the first text of its pool) and the current campaign.
foreach(check "0;6ceb0a00" "4;02000000" "35324;0c000000" "75356;ffffffff")
  list(GET check 0 offset)
  list(GET check 1 expected)
  file(READ ${image} word OFFSET ${offset} LIMIT 4 HEX)
  if(NOT word STREQUAL expected)
    message(FATAL_ERROR "${image} holds ${word} at ${offset}, not ${expected}")
  endif()
endforeach()

execute_process(COMMAND ${TOOL} --check ${image} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "sample_main: 5 levels\nsample_side: 2 levels\n")
  message(FATAL_ERROR "--check gave ${result}:\n${output}\n${errors}")
endif()

set(notImage ${SAMPLE}/map/campaign_side/campaign.xml)
execute_process(COMMAND ${TOOL} --check ${notImage} RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "${notImage}: " named)
if(NOT result EQUAL 1 OR named EQUAL -1)
  message(FATAL_ERROR "--check of a file that is no image gave ${result}:\n${errors}")
endif()

execute_process(COMMAND ${TOOL} ${image} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "a missing campaign file gave ${result} instead of the usage:\n${errors}")
endif()
