include(GoogleTest)

# Sets `out` to every .cpp file below the given folders.
function(zentara_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# One layer of the program: a shared library of the sources below FOLDERS.
function(zentara_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    zentara_sources(sources ${ARG_FOLDERS})
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME zentara-${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# The tests below FOLDERS as the program test-<name>; each case runs in a process of its own, and all of them once
# more in one.
function(zentara_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    zentara_sources(sources ${ARG_FOLDERS})
    add_executable(test-${name} ${sources})
    target_compile_options(test-${name} PRIVATE -O0)
    target_include_directories(test-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test-${name} PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300)
    # And once all in one process, so that a test that leaves shared state changed fails the run.
    add_test(NAME ${name}.all-in-one-process COMMAND test-${name} --gtest_brief=1)
    set_tests_properties(${name}.all-in-one-process PROPERTIES TIMEOUT 900)
endfunction()

# A libFuzzer program fuzz-<name>. Other builds still compile its source, so that it cannot rot.
function(zentara_fuzzer name source)
    if(ZENTARA_FUZZ)
        add_executable(fuzz-${name} ${source})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    else()
        add_library(fuzz-${name} OBJECT ${source})
    endif()
    target_include_directories(fuzz-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(fuzz-${name} PRIVATE ${ARGN})
endfunction()

# A Google Benchmark program bench-<name>.
function(zentara_benchmark name source)
    add_executable(bench-${name} ${source})
    target_include_directories(bench-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(bench-${name} PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()
