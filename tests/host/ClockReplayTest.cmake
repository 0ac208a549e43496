# A seed is a replay whatever real time does: the kingdom bot plays the sample town from seed 2
# with the process's clock as it is, 20 and 8 times fast and 4 times slow (libfaketime's
# `faketime`, which moves every clock the process reads), and the runs print the same lines.
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -DFAKETIME=<faketime>
#         [-DMINUTES=<game minutes>] -P ClockReplayTest.cmake
# The bot runs from the interface's real-time updates: paced by anything but the frames the host
# plays, the runs part within the first minutes (gold, research, what is built when).
if(NOT MINUTES)
  set(MINUTES 3)
endif()
if(NOT FAKETIME OR NOT EXISTS "${FAKETIME}")
  message(FATAL_ERROR "faketime is not installed (scripts/install-deps.sh installs it)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 900)
file(REMOVE_RECURSE ${WORK})
# libfaketime goes before the sanitizer's runtime in the preloaded libraries, which the sanitizer
# refuses unless told otherwise; what it intercepts is left to it.
set(asan "$ENV{ASAN_OPTIONS}")
if(asan)
  set(asan "${asan}:")
endif()
set(ENV{ASAN_OPTIONS} "${asan}verify_asan_link_order=0")

set(program ${TARVANE})
foreach(rate real x20 x8 x0.25)
  if(NOT rate STREQUAL "real")
    set(TARVANE ${FAKETIME} -f "+0 ${rate}" ${program})
  endif()
  # Each run in a profile folder of its own, as the first.
  file(REMOVE_RECURSE ${WORK}/profile)
  file(MAKE_DIRECTORY ${WORK}/profile)
  profile_run(0 --seed 2 --level single_missions/town --quanta 1 --exec "zqKingdomAI 1" --minutes ${MINUTES})
  if(NOT out MATCHES "\nminute ${MINUTES} |\nresult: ")
    message(FATAL_ERROR "the run with the clock ${rate} played no ${MINUTES} minutes:\n${out}")
  endif()
  file(WRITE ${WORK}/${rate}.out "${out}")
  if(rate STREQUAL "real")
    set(reference "${out}")
  elseif(NOT out STREQUAL reference)
    execute_process(COMMAND diff ${WORK}/real.out ${WORK}/${rate}.out OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "the clock ${rate} played another game than the clock as it is:\n${difference}")
  endif()
endforeach()
