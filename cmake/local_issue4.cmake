# Player progression (issue 4): its tests. The library itself is added with the campaign's
# folders (local_issue3.cmake). Included by the top-level CMakeLists.txt until it lists these
# folders itself; the folder is added only once it has a CMakeLists.txt.
if(REALMS_BUILD_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/progression/CMakeLists.txt)
  # The top level sets testing up after this file is read; do the same here first.
  find_package(GTest REQUIRED)
  enable_testing()
  include(GoogleTest)
  add_subdirectory(tests/progression)
endif()
