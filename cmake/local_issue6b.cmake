# Start-up, cloud save, remote configuration and monetization on the platform services
# (issue 6, the game's side): the monetization folder, its tests and the start-up benchmark.
# Included by the top-level CMakeLists.txt until it lists these folders itself.
# Each folder is added only once it has a CMakeLists.txt, so a half-built tree still configures.
macro(realms_add_issue6b_if_present dir)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()

realms_add_issue6b_if_present(monetization)

# The remote configuration fetch lives with the balance it replaces and calls the service.
if(TARGET realms_balance AND TARGET realms_services)
  target_link_libraries(realms_balance PUBLIC realms_services)
endif()

# The "Title" scene builds the start-up components. realms_scenes is defined after this file
# is read, so its links are added once the top directory is done; scenes/CMakeLists.txt can
# take them over.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL
  target_link_libraries realms_scenes PUBLIC realms_startup realms_monetization realms_persistence realms_balance
  realms_services)

if(REALMS_BUILD_TESTS)
  # The top level sets testing up after this file is read; do the same here first.
  find_package(GTest REQUIRED)
  enable_testing()
  include(GoogleTest)
  realms_add_issue6b_if_present(tests/monetization)
endif()

if(REALMS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  realms_add_issue6b_if_present(startup/bench)
endif()
