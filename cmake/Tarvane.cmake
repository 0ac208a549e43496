# tarvane_area(<target> DIR <dir> [DEPS <libs>...])
#
# Declares the library of one area from every .cpp below <dir> (the headers live beside the
# sources; includes are written from the repository root, "StdLibrary/Std/StdString.h").
# Every .cpp below bench/<dir> becomes the area's benchmark "bench_<target>" (Google Benchmark).
# When tests are on, every .cpp below tests/<dir> becomes the area's one test executable
# "test_<target>", run through CTest.
function(tarvane_area target)
  cmake_parse_arguments(A "" "DIR" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${A_DIR}/*.cpp")
  if(sources)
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
      add_executable(test_${target} ${tests})
      target_include_directories(test_${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      # Fixtures kept beside the tests are found from the source root, not from __FILE__ (which
      # compiler caches may make relative).
      target_compile_definitions(test_${target} PRIVATE TARVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      target_link_libraries(test_${target} PRIVATE ${target} ${A_TEST_DEPS} tarvane_testsupport
                            GTest::gtest GTest::gmock GTest::gtest_main)
      gtest_discover_tests(test_${target} DISCOVERY_MODE PRE_TEST
                           PROPERTIES ENVIRONMENT
                           "TARVANE_SAMPLE_DATA=${PROJECT_SOURCE_DIR}/data/sample;TARVANE_PROFILE_DIR=${CMAKE_BINARY_DIR}/test-profile")
    endif()
  endif()

  if(TARVANE_BENCH)
    file(GLOB_RECURSE benches CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/${A_DIR}/*.cpp")
    if(benches)
      add_executable(bench_${target} ${benches})
      target_link_libraries(bench_${target} PRIVATE ${target} benchmark::benchmark benchmark::benchmark_main)
    endif()
  endif()
endfunction()

# tarvane_fuzz(<name> SOURCE <file under fuzz/> DEPS <libs>... [SEEDS <folder>...])
#
# One reader of stored or untrusted data, one entry LLVMFuzzerTestOneInput in fuzz/<...>.cpp.
# With TARVANE_FUZZ (clang) it becomes the libFuzzer program "fuzz_<name>", whose seeds are the
# folders given (sample data). With the tests on, the same file is linked to a plain replay main
# and CTest feeds it every input kept in tests/fuzz/<name>/ (the inputs that once broke the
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
    add_executable(replay_${name} ${source} ${PROJECT_SOURCE_DIR}/tests/support/FuzzReplayMain.cpp)
    target_include_directories(replay_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
    target_link_libraries(replay_${name} PRIVATE ${F_DEPS})
    add_test(NAME fuzz.${name} COMMAND replay_${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
                         "TARVANE_SAMPLE_DATA=${PROJECT_SOURCE_DIR}/data/sample;TARVANE_PROFILE_DIR=${CMAKE_BINARY_DIR}/test-profile")
  endif()
endfunction()
