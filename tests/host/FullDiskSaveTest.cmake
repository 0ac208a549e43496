# A save over an existing one on a disk that takes no more, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P FullDiskSaveTest.cmake
# "keep" is saved; then a run whose file-size limit (ulimit -f) stops the fog file half way saves
# "keep" again. The save is refused once, naming the fog file and the cause, no "Saved game" line
# is said and the run exits 1; the old "keep" is byte for byte as it was, no work folder of the
# failed save is left, and the next run loads "keep" without a word.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(singles ${WORK}/profile/profiles/0/saves/singles)

profile_run(0 --exec "zqAddProfile Alice 0")
profile_run(0 --level single_missions/sample --quanta 1 --exec "zqSaveGame keep")

# The save's files and their bytes.
function(save_files result)
  file(GLOB_RECURSE files RELATIVE ${singles} ${singles}/*)
  list(SORT files)
  set(listing "")
  foreach(name IN LISTS files)
    file(SHA256 ${singles}/${name} sum)
    file(SIZE ${singles}/${name} size)
    string(APPEND listing "${name} ${size} ${sum}\n")
  endforeach()
  set(${result} "${listing}" PARENT_SCOPE)
endfunction()
save_files(before)

# A limit the fog file passes and every other file of the save (the screenshot too) stays under.
file(SIZE ${singles}/save0/kingdoms.fogmap.tga fog)
set(largest 0)
foreach(name map.sav mission.sav state.sav info.sav sshot.dds)
  file(SIZE ${singles}/save0/${name} size)
  if(size GREATER largest)
    set(largest ${size})
  endif()
endforeach()
math(EXPR blocks "(${largest} + ${fog}) / 2 / 512")
math(EXPR limit "${blocks} * 512")
if(NOT limit GREATER largest OR NOT limit LESS fog)
  message(FATAL_ERROR "no limit lies between the save's files (${largest} bytes at most) and its fog file (${fog}):\n${before}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile
                        sh -c "ulimit -f ${blocks} && exec \"$@\"" sh ${TARVANE} --data ${DATA}
                        --level single_missions/sample --quanta 2 --exec "zqSaveGame keep"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(REGEX MATCHALL "Cannot save game keep[^\n]*\n" refusals "${err}")
list(LENGTH refusals said)
if(NOT rc STREQUAL "1" OR NOT said EQUAL 1 OR err MATCHES "Sanitizer|runtime error"
   OR NOT err MATCHES "(^|\n)Cannot save game keep: Can't save logical fogmaps [^\n]*save0\\.new~/kingdoms\\.fogmap\\.tga: File too large\ntarvane: --exec \"zqSaveGame\" failed\n$"
   OR "${out}${err}" MATCHES "Saved game")
  message(FATAL_ERROR "the half-written save was not refused once with its file and cause (exit ${rc}):\n${out}\n${err}")
endif()
save_files(after)
if(NOT after STREQUAL before)
  message(FATAL_ERROR "the old save was changed by the refused one:\nbefore:\n${before}\nafter:\n${after}")
endif()

profile_run(0 --exec "zqLoadGame keep")
if(err MATCHES "[^ \n]")
  message(FATAL_ERROR "the kept save did not load without a word:\n${out}\n${err}")
endif()
