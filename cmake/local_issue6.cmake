# Platform services (issue 6): the services/ layer and its tests.
# Included by the top-level CMakeLists.txt until it lists these folders itself.
# Each folder is added only once it has a CMakeLists.txt, so a half-built tree still configures.
if(EXISTS ${PROJECT_SOURCE_DIR}/services/CMakeLists.txt)
  add_subdirectory(services)
endif()

if(REALMS_BUILD_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/services/CMakeLists.txt)
  # The top level sets testing up after this file is read; do the same here first.
  find_package(GTest REQUIRED)
  enable_testing()
  include(GoogleTest)
  add_subdirectory(tests/services)
endif()
