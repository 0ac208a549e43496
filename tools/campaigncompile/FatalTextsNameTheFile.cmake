# The texts campaigncompile ends with name the input file at fault: a text longer than the 1,024
# characters of a campaign's pool, a damaged XML declaration, an animation's probability that is
# no whole number, and a graph file (binary form) whose splash image name holds a
# NUL byte, which is never blamed on the output image.
#   cmake -DTOOL=<campaigncompile> -DSAMPLE=<data/sample> -DWORK=<scratch> -DGRAPH=<graph fixture> -P ...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(main ${SAMPLE}/map/campaign_main/campaign.xml)
set(side ${SAMPLE}/map/campaign_side/campaign.xml)

file(READ ${side} text)
string(REPEAT "x" 1100 long)
string(REPLACE "<s_selectPicture>campaign_side_select</s_selectPicture>" "<s_selectPicture>${long}</s_selectPicture>"
       text "${text}")
set(input ${WORK}/long_text.xml)
file(WRITE ${input} "${text}")
execute_process(COMMAND ${TOOL} ${WORK}/long.md ${main} ${input} RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "${input}: Overflow: needed=" named)
if(NOT result EQUAL 1 OR named EQUAL -1)
  message(FATAL_ERROR "the overflow does not name ${input} (${result}):\n${errors}")
endif()

set(out ${WORK}/nul.md)
execute_process(COMMAND ${TOOL} --graph ${GRAPH} ${out} ${main} ${side} RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "${out}" blamed)
string(FIND "${errors}" "${GRAPH}" named)
if(NOT blamed EQUAL -1 OR (NOT result EQUAL 0 AND named EQUAL -1) OR errors MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "the NUL of the graph's splash name is not put on ${GRAPH} (${result}):\n${errors}")
endif()

# Damaged shipped text the document reader would take: each is refused naming the file.
set(cases
  "<?xml version=\"1.0\" encoding=\"windows-1251\"?>|<?xml version=\"1.0\" encodin=\"windows-1251\"?>|broken XML declaration"
  "<?xml version=\"1.0\" encoding=\"windows-1251\"?>|<?xml version=\"1.0\"encoding=\"windows-1251\"?>|broken XML declaration"
  "<?xml version=\"1.0\" encoding=\"windows-1251\"?>|<?xml version=1.0 encoding=\"windows-1251\"?>|broken XML declaration"
  "<?xml version=\"1.0\" encoding=\"windows-1251\"?>|<?xmm version=\"1.0\" encoding=\"windows-1251\"?>|broken XML declaration"
  "probability=\"70\"|probability=\"7O\"|Animation 'idle_breathe': probability '7O' is not a whole number"
  "probability=\"30\"|probability=\"\"|Animation 'idle_look': probability '' is not a whole number")
file(READ ${main} original)
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 from)
  list(GET parts 1 to)
  list(GET parts 2 says)
  string(FIND "${original}" "${from}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the sample campaign has no ${from}")
  endif()
  string(REPLACE "${from}" "${to}" text "${original}")
  math(EXPR n "${n} + 1")
  set(input ${WORK}/damaged_${n}.xml)
  file(WRITE ${input} "${text}")
  execute_process(COMMAND ${TOOL} ${WORK}/damaged_${n}.md ${input} RESULT_VARIABLE result ERROR_VARIABLE errors)
  string(FIND "${errors}" "${input}: ${says}" named)
  if(NOT result EQUAL 1 OR named EQUAL -1 OR EXISTS ${WORK}/damaged_${n}.md)
    message(FATAL_ERROR "${to} is not refused naming ${input} (${result}):\n${errors}")
  endif()
endforeach()
