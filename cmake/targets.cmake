# The kinds of target in this project. A folder is the unit: a target is every .cpp file in its FOLDERS (by default
# the current one; not their subfolders) and any further SOURCES. LIBS are what it stands on.

function(_lumox_sources out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;LIBS;PRIVATE_LIBS;EXPORTS")
    if(NOT arg_FOLDERS AND NOT arg_SOURCES)
        set(arg_FOLDERS .)
    endif()
    set(sources ${arg_SOURCES})
    foreach(folder IN LISTS arg_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
    set(libs ${arg_LIBS} PARENT_SCOPE)
    set(private_libs ${arg_PRIVATE_LIBS} PARENT_SCOPE)
    set(exports ${arg_EXPORTS} PARENT_SCOPE)
endfunction()

# A library of the platform layer: shared, so that the process has one of it, with a C++ interface.
# PRIVATE_LIBS are the third-party libraries that it hides.
function(lumox_platform_library name)
    _lumox_sources(sources ${ARGN})
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default)
    target_link_libraries(${name} PUBLIC ${libs} PRIVATE ${private_libs})
endfunction()

# Code that is compiled into each of its users.
function(lumox_static_library name)
    _lumox_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${libs})
endfunction()

# A module: lib<name>.so, which exports the C functions in EXPORTS and nothing else.
# Tests that need its insides link <name>_objects, the same object files.
function(lumox_module name)
    _lumox_sources(sources ${ARGN})
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PUBLIC ${libs})

    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${exports}; local: *; };\n")
    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${name}_objects)
    target_link_options(${name} PRIVATE LINKER:--version-script=${script} LINKER:--no-undefined-version)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${script})
    set_property(GLOBAL APPEND PROPERTY LUMOX_MODULES ${name})
endfunction()

# A GoogleTest program, build/tests/bin/<name>. Each of its tests is one CTest test.
function(lumox_test name)
    _lumox_sources(sources ${ARGN})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_link_libraries(${name} PRIVATE ${libs} test_support GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Lets a test start the `lumox` program through tests/support/host_program.h.
function(lumox_test_runs_host name)
    target_compile_definitions(${name} PRIVATE LUMOX_PROGRAM="$<TARGET_FILE:lumox>")
    add_dependencies(${name} lumox)
endfunction()

# A Google Benchmark program from <name>.cpp, left in build/bench/. The target `benchmarks` builds them all.
function(lumox_benchmark name)
    _lumox_sources(sources SOURCES ${name}.cpp ${ARGN})
    add_executable(${name} EXCLUDE_FROM_ALL ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${libs} test_support benchmark::benchmark_main)
    add_dependencies(benchmarks ${name})
endfunction()

# A libFuzzer program from <name>.cpp, left in build/fuzz/fuzzers/. The target `fuzzers` builds them all.
function(lumox_fuzzer name)
    _lumox_sources(sources SOURCES ${name}.cpp ${ARGN})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
    target_link_libraries(${name} PRIVATE ${libs})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endfunction()
