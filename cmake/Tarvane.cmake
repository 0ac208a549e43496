option(TARVANE_BATCHES "Compile the sources of one folder together, a few at a time" ON)
set(TARVANE_BATCH_SIZE 8 CACHE STRING "Most sources compiled together in one batch")

# tarvane_batches(<out-var> <target> <sources>...)
#
# With TARVANE_BATCHES, replaces the sources of a target by batch files of at most
# TARVANE_BATCH_SIZE of them ("#include" lines, made in the build folder), in the order of their
# paths: headers are parsed and templates instantiated once a batch instead of once a source,
# which takes most of the build time away. A batch ends at a folder's end once it holds half its
# size, so a new source regroups only its own folder and its small neighbours, while the many
# folders of one to three sources no longer make a batch each. The batches include the sources by
# their path from the checkout, so a clone in another folder finds the same batches in the
# compiler cache. Names private to a source (anonymous namespace, static) therefore share a batch
# with neighbouring sources and must neither collide nor hide a name of the game (a test's
# stand-in is named apart from the class it stands in for).
function(tarvane_batches out target)
  set(sources ${ARGN})
  if(NOT TARVANE_BATCHES)
    set(${out} ${sources} PARENT_SCOPE)
    return()
  endif()
  list(SORT sources)
  math(EXPR half "${TARVANE_BATCH_SIZE} / 2")
  set(result "")
  set(folder "")
  set(count 0)
  set(index 0)
  set(content "")
  foreach(source IN LISTS sources ITEMS "")
    if(source STREQUAL "")
      set(dir "")
    else()
      get_filename_component(dir ${source} DIRECTORY)
    endif()
    if(content AND (source STREQUAL "" OR count EQUAL TARVANE_BATCH_SIZE OR (NOT dir STREQUAL folder AND NOT count LESS half)))
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}/batch_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "// Made by tarvane_batches (cmake/Tarvane.cmake).\n${content}" @ONLY)
      # GCC keeps quiet about a class deriving from a file-local type only in the main file, and
      # no source is the main file of its batch.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${batch} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endif()
      list(APPEND result ${batch})
      math(EXPR index "${index} + 1")
      set(content "")
      set(count 0)
    endif()
    if(NOT source STREQUAL "")
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      string(APPEND content "#include \"${relative}\"\n")
      set(folder ${dir})
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# tarvane_area(<target> DIR <dir> [DEPS <libs>...] [TEST_DEPS <libs>...] [TEST_PROPERTIES <property value>...])
#
# Declares the library of one area from every .cpp below <dir> (the headers live beside the
# sources; includes are written from the repository root, "StdLibrary/Std/StdString.h").
# Every .cpp below bench/<dir> joins the one benchmark program "bench_tarvane" (Google Benchmark,
# bench/CMakeLists.txt). When tests are on, every .cpp below tests/<dir> becomes the area's one
# test executable "test_<target>", run through CTest; TEST_PROPERTIES go to each of its tests.
function(tarvane_area target)
  cmake_parse_arguments(A "" "DIR" "DEPS;TEST_DEPS;TEST_PROPERTIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${A_DIR}/*.cpp")
  if(sources)
    tarvane_batches(sources ${target} ${sources})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${A_DEPS})
  else()
    # An area whose first sources have not arrived yet still exists for those that link it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()

  if(TARVANE_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${A_DIR}/*.cpp")
    if(tests)
      tarvane_batches(tests test_${target} ${tests})
      add_executable(test_${target} ${tests})
      target_include_directories(test_${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_compile_options(test_${target} PRIVATE ${TARVANE_TEST_PROGRAM_OPTIONS})
      # Fixtures kept beside the tests are found through TestPaths (tests/support), not through
      # definitions holding the checkout's path: those would keep a clone in another folder from
      # the compiler cache.
      target_link_libraries(test_${target} PRIVATE ${target} ${A_TEST_DEPS} tarvane_testsupport
                            GTest::gtest GTest::gmock GTest::gtest_main)
      # The program runs once with all its tests (tests/support/SuiteRun.cmake), then each test's
      # entry takes its verdict from that run or runs the test alone (SuiteResult.sh).
      set(test_env "TARVANE_SAMPLE_DATA=${PROJECT_SOURCE_DIR}/data/sample;TARVANE_PROFILE_DIR=${CMAKE_BINARY_DIR}/test-profile")
      set(passed ${CMAKE_BINARY_DIR}/suite-runs/test_${target}.passed)
      # The environment goes through the command (a test property's value cannot hold the list),
      # as arguments the script exports: one process a passed test.
      set_property(TARGET test_${target} PROPERTY CROSSCOMPILING_EMULATOR
                   sh ${PROJECT_SOURCE_DIR}/tests/support/SuiteResult.sh ${passed}
                   ${PROJECT_SOURCE_DIR}/data/sample ${CMAKE_BINARY_DIR}/test-profile)
      add_test(NAME test_${target}.single_process_run
               COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_${target}> -DPASSED=${passed}
                       -P ${PROJECT_SOURCE_DIR}/tests/support/SuiteRun.cmake)
      set_tests_properties(test_${target}.single_process_run PROPERTIES
                           FIXTURES_SETUP test_${target}.run ENVIRONMENT "${test_env}" ${A_TEST_PROPERTIES})
      # Listing the tests starts a large sanitized program; on a busy 2-core machine that takes more
      # than the default 5 seconds.
      gtest_discover_tests(test_${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                           PROPERTIES FIXTURES_REQUIRED test_${target}.run ${A_TEST_PROPERTIES})
    endif()
  endif()

  if(TARVANE_BENCH)
    file(GLOB_RECURSE benches CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/${A_DIR}/*.cpp")
    if(benches)
      set_property(GLOBAL APPEND PROPERTY TARVANE_BENCH_SOURCES ${benches})
      set_property(GLOBAL APPEND PROPERTY TARVANE_BENCH_AREAS ${target})
    endif()
  endif()
endfunction()

# tarvane_fuzz(<name> SOURCE <file under fuzz/> DEPS <libs>... [SEEDS <folder>...])
#
# One reader of stored or untrusted data, one entry LLVMFuzzerTestOneInput in fuzz/<...>.cpp.
# With TARVANE_FUZZ (clang) it becomes the libFuzzer program "fuzz_<name>", whose seeds are the
# folders given (sample data). With the tests on, the same file joins the one replay program
# "fuzz_replay" (its entry renamed after the target, see tarvane_fuzz_replay) and CTest's
# "fuzz.<name>" feeds it every input kept in tests/fuzz/<name>/ (the inputs that once broke the
# reader), so the regression corpus runs on every change without libFuzzer.
function(tarvane_fuzz name)
  cmake_parse_arguments(F "" "SOURCE" "DEPS;SEEDS" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/fuzz/${F_SOURCE})
  if(TARVANE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(fuzz_${name} ${source})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${F_DEPS})
    string(REPLACE ";" " " seeds "${F_SEEDS}")
    file(APPEND ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${name} ${seeds}\n")
  endif()
  if(TARVANE_TESTS)
    set_property(GLOBAL APPEND PROPERTY TARVANE_FUZZ_NAMES ${name})
    set_property(GLOBAL APPEND PROPERTY TARVANE_FUZZ_SOURCES ${source})
    set_property(GLOBAL APPEND PROPERTY TARVANE_FUZZ_DEPS ${F_DEPS})
    add_test(NAME fuzz.${name} COMMAND fuzz_replay ${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
                         "TARVANE_SAMPLE_DATA=${PROJECT_SOURCE_DIR}/data/sample;TARVANE_PROFILE_DIR=${CMAKE_BINARY_DIR}/test-profile")
  endif()
endfunction()

# tarvane_fuzz_replay(): after the last tarvane_fuzz, the replay program "fuzz_replay" with every
# target's entry; its first argument names the target, the rest are the inputs (FuzzReplayMain).
# One program instead of one per target saves a link of the whole game per reader. The targets
# of one folder are compiled in batches as the areas' sources are (tarvane_batches), each entry
# renamed after its target around its "#include".
function(tarvane_fuzz_replay)
  if(NOT TARVANE_TESTS)
    return()
  endif()
  get_property(names GLOBAL PROPERTY TARVANE_FUZZ_NAMES)
  get_property(sources GLOBAL PROPERTY TARVANE_FUZZ_SOURCES)
  get_property(deps GLOBAL PROPERTY TARVANE_FUZZ_DEPS)
  list(REMOVE_DUPLICATES deps)
  set(size ${TARVANE_BATCH_SIZE})
  if(NOT TARVANE_BATCHES)
    set(size 1)
  endif()
  # Folder by folder, in the order the targets were declared.
  set(folders "")
  foreach(source IN LISTS sources)
    get_filename_component(dir ${source} DIRECTORY)
    list(APPEND folders ${dir})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(LENGTH names count)
  math(EXPR last "${count} - 1")
  set(batches "")
  set(declarations "")
  set(rows "")
  set(index 0)
  foreach(folder IN LISTS folders)
    set(content "")
    set(in_batch 0)
    foreach(i RANGE ${last})
      list(GET sources ${i} source)
      get_filename_component(dir ${source} DIRECTORY)
      if(NOT dir STREQUAL folder)
        continue()
      endif()
      list(GET names ${i} name)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      string(APPEND content "#define LLVMFuzzerTestOneInput TarvaneFuzzEntry_${name}\n#include \"${relative}\"\n#undef LLVMFuzzerTestOneInput\n")
      string(APPEND declarations "extern \"C\" int TarvaneFuzzEntry_${name}(const std::uint8_t*, std::size_t);\n")
      string(APPEND rows "    {\"${name}\", &TarvaneFuzzEntry_${name}},\n")
      math(EXPR in_batch "${in_batch} + 1")
      if(in_batch EQUAL size)
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/fuzz_replay/batch_${index}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "// Made by tarvane_fuzz_replay (cmake/Tarvane.cmake).\n${content}" @ONLY)
        list(APPEND batches ${batch})
        math(EXPR index "${index} + 1")
        set(content "")
        set(in_batch 0)
      endif()
    endforeach()
    if(content)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/fuzz_replay/batch_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "// Made by tarvane_fuzz_replay (cmake/Tarvane.cmake).\n${content}" @ONLY)
      list(APPEND batches ${batch})
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/FuzzEntries.cpp)
  file(CONFIGURE OUTPUT ${table} CONTENT "// Made by tarvane_fuzz_replay(): the fuzz targets' entries by name.
#include <cstddef>
#include <cstdint>

#include \"support/FuzzEntries.h\"

${declarations}
const FuzzEntry kFuzzEntries[] = {
${rows}};
const std::size_t kFuzzEntryCount = sizeof(kFuzzEntries) / sizeof(kFuzzEntries[0]);
")
  add_executable(fuzz_replay ${PROJECT_SOURCE_DIR}/tests/support/FuzzReplayMain.cpp ${table} ${batches})
  target_include_directories(fuzz_replay PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_replay PRIVATE ${deps})
endfunction()
