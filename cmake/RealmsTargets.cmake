# Helpers that give every target of the game the same compile settings.

# Our own code builds with warnings as errors; third-party headers are system includes.
# GCC 12 reports -Wrestrict inside std::string's own inlined copies when optimising (its bug
# 105329): a false positive about library code that we cannot change, which buried real
# warnings under a screenful of noise. That one warning is off for GCC; clang never raises it.
# The browser build's clang raises a few warnings GCC does not: there they stay warnings, and the
# desktop build is the one that holds the code to none.
option(REALMS_WARNINGS_AS_ERRORS "Stop the build at any warning" ON)
function(realms_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    $<$<BOOL:${REALMS_WARNINGS_AS_ERRORS}>:-Werror> $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  target_compile_definitions(${target} PRIVATE REALMS_VERSION="${PROJECT_VERSION}")
endfunction()

# realms_library(name SOURCES ... DEPS ...): a static library rooted at the source tree,
# so headers are included as "engine/core/GameObject.h".
function(realms_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  realms_defaults(${name})
endfunction()

# realms_test(name SOURCES ... DEPS ...): a GoogleTest program registered with ctest.
# Tests run with a scratch data folder so the player's real one is never touched, and in their
# build folder: nothing may depend on the folder a test is started in.
function(realms_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} realms_test_main)
  realms_defaults(${name})
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "REALMS_ASSETS=${PROJECT_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()

# realms_bench(name SOURCES ... DEPS ...): a Google Benchmark program (never run by ctest).
function(realms_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  realms_defaults(${name})
endfunction()
