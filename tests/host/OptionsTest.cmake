# Options from the command line, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P OptionsTest.cmake
# A profile added gets an option file of the defaults with the default resolution of the display
# (the headless desktop is no listed mode: the largest mode within it). A damaged option file - a
# key given twice, a number beyond its range - is refused naming the file, and the run leaves it
# as it was.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run(0 --exec "zqAddProfile Alice 0")
set(out "${out}${err}")
set(options ${WORK}/profile/profiles/0/zq_options.set)
file(READ ${options} text)
string(FIND "${text}" "{resolution \"1280x1024\"}" resolution)
string(FIND "${text}" "auto_save" autoSave)
if(resolution EQUAL -1 OR NOT autoSave EQUAL -1)
  message(FATAL_ERROR "the new profile's options are not the defaults:\n${text}")
endif()

set(broken "{\n{audio {zq_audio {music 0.1}\n")
file(WRITE ${options} "${broken}")
profile_run(0 --exec zqGetActiveProfile)
set(out "${out}${err}")
file(READ ${options} kept)
string(FIND "${out}" "zq_options.set" named)
if(named EQUAL -1 OR NOT kept STREQUAL "${broken}")
  message(FATAL_ERROR "the damaged option file was not refused and kept:\n${out}\n${kept}")
endif()

# A key given twice and a number outside its range are refused alike, naming the line and the
# block, and the run's quitting leaves the file as it is too.
function(refused_and_kept text says)
  file(WRITE ${options} "${text}")
  profile_run(0 --exec zqGetActiveProfile)
  file(READ ${options} kept)
  string(FIND "${err}" "${says}" named)
  if(named EQUAL -1 OR NOT kept STREQUAL "${text}")
    message(FATAL_ERROR "the option file was not refused and kept:\n${err}\n${kept}")
  endif()
endfunction()
refused_and_kept("{\n{video {gamma 1.2}\n{gamma 1.5}}\n}\n"
                 "zq_options.set(3,1): key \"gamma\" given twice in block \"video\"")
refused_and_kept("{\n{audio {zq_audio {master -1}}}\n}\n"
                 "zq_options.set(2,28): \"master\" must be from 0.0 to 1.0, found -1.0 in block \"audio/zq_audio/master\"")
