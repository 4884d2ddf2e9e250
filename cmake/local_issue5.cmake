# Persistence (issue 5): the library, its benchmark and its tests.
# Included by the top-level CMakeLists.txt until it lists these folders itself.
# Each folder is added only once it has a CMakeLists.txt, so a half-built tree still configures.
macro(realms_add_issue5_if_present dir)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()

realms_add_issue5_if_present(persistence)

if(REALMS_BUILD_TESTS)
  # The top level sets testing up after this file is read; do the same here first.
  find_package(GTest REQUIRED)
  enable_testing()
  include(GoogleTest)
  realms_add_issue5_if_present(tests/persistence)
endif()

if(REALMS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  realms_add_issue5_if_present(persistence/bench)
endif()
