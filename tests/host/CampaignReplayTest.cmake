# A won campaign level played again through --campaign, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P CampaignReplayTest.cmake
# The landing is won (its sage stored as its lord) and the river crossing, where that lord is
# summoned, won too. The lord has risen since (his record raised to level 3 with 120 experience:
# the sample's river is won before he fights). The landing, played again and won, keeps him in its
# lords' slot: the record keeps his level and experience, and the campaign keeps both levels won.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 300)
set(file ${WORK}/profile/profiles/0/0.profile)

profile_run(0 --seed 1 --exec "zqAddProfile Alice 0" --campaign m01_landing --minutes 5)
profile_run(0 --seed 1 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing" --minutes 4)
if(NOT out MATCHES "\nresult: red won \\(trigger \"crossed\"\\) at minute [1-4]\n")
  message(FATAL_ERROR "the river crossing was not won:\n${out}\n${err}")
endif()

# The landing's lord record as he left the river crossing, risen.
file(READ ${file} profile)
string(FIND "${profile}" "{mission \"m01_landing\"}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the landing's lord is not stored:\n${profile}")
endif()
string(SUBSTRING "${profile}" 0 ${at} before)
string(SUBSTRING "${profile}" ${at} -1 lord)
string(REGEX REPLACE "\\{unit_level [0-9]+\\}" "{unit_level 3}" lord "${lord}")
string(REGEX REPLACE "\\{exp [0-9.]+\\}" "{exp 120.0}" lord "${lord}")
file(WRITE ${file} "${before}${lord}")

profile_run(0 --seed 1 --campaign m01_landing --minutes 5)
if(NOT out MATCHES "\nresult: red won \\(trigger \"landed\"\\) at minute 1\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "the landing played again was not won:\n${out}\n${err}")
endif()
file(READ ${file} profile)
string(REGEX REPLACE "[\t\n ]+" " " flat "${profile}")
string(REGEX MATCHALL "{lord {mission \"m01_landing\"}[^}]*}[^}]*}[^}]*}[^}]*}[^}]*}[^}]*}[^}]*}" lords "${flat}")
list(LENGTH lords count)
if(NOT count EQUAL 1 OR NOT lords MATCHES "{unit_type \"hero_mind\"}.*{unit_level 3} {exp 120.0}")
  message(FATAL_ERROR "the landing's lord did not keep his state from the river crossing:\n${profile}")
endif()
foreach(level m01_landing m02_river)
  string(FIND "${flat}" "{level {name \"${level}\"} {last_complete_result 3} }" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${level} is no longer won:\n${profile}")
  endif()
endforeach()
