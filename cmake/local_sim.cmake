# The headless mission runner (sim/) and its tests. Included by the top-level CMakeLists.txt
# until it lists these folders itself; each folder is added once it has a CMakeLists.txt.
if(EXISTS ${PROJECT_SOURCE_DIR}/sim/CMakeLists.txt)
  add_subdirectory(sim)
endif()

# The campaign scene builder (scenes/GameMapScene.cpp) and its services need the game's
# libraries. scenes/ is added after this file, so the links are made once the whole tree is
# read; they belong in scenes/CMakeLists.txt and tests/campaign/CMakeLists.txt in time.
function(realms_sim_late_links)
  if(TARGET realms_scenes)
    target_link_libraries(realms_scenes PUBLIC realms_campaign realms_startup realms_progression realms_game_ui realms_balance)
  endif()
  if(TARGET test_campaign AND TARGET realms_sim)
    target_link_libraries(test_campaign PRIVATE realms_sim)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL realms_sim_late_links)

if(REALMS_BUILD_TESTS)
  find_package(GTest REQUIRED)
  enable_testing()
  include(GoogleTest)
  if(EXISTS ${PROJECT_SOURCE_DIR}/tests/sim/CMakeLists.txt)
    add_subdirectory(tests/sim)
  endif()
endif()
