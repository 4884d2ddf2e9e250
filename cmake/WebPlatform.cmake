# The libraries of the browser build, as the same targets the desktop finds through its
# packages: built from Debian's sources into REALMS_WEB_DEPS (scripts/web/deps.sh) and linked
# statically. SDL2's own include folder comes first, ahead of the SDL 1 headers that
# emscripten's system folder carries.

set(REALMS_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where the browser build's libraries are")
set(_web_lib "${REALMS_WEB_DEPS}/lib")
set(_web_inc "${REALMS_WEB_DEPS}/include")
foreach(lib libSDL2.a libSDL2_ttf.a libSDL2_image.a libfreetype.a libcrypto.a)
  if(NOT EXISTS "${_web_lib}/${lib}")
    message(FATAL_ERROR "${_web_lib}/${lib} is missing: run scripts/web/deps.sh (or scripts/web.sh) first")
  endif()
endforeach()

function(_realms_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS};${ARG_LINK}")
endfunction()

_realms_web_library(SDL2::SDL2 LIBS "${_web_lib}/libSDL2.a" INCLUDES "${_web_inc}/SDL2")
_realms_web_library(realms_web_freetype LIBS "${_web_lib}/libfreetype.a")
_realms_web_library(PkgConfig::SDL2_TTF LIBS "${_web_lib}/libSDL2_ttf.a" INCLUDES "${_web_inc}/SDL2"
  LINK realms_web_freetype SDL2::SDL2)
_realms_web_library(PkgConfig::SDL2_IMAGE LIBS "${_web_lib}/libSDL2_image.a" INCLUDES "${_web_inc}/SDL2" LINK SDL2::SDL2)
_realms_web_library(OpenSSL::Crypto LIBS "${_web_lib}/libcrypto.a" INCLUDES "${_web_inc}")
_realms_web_library(nlohmann_json::nlohmann_json INCLUDES "${_web_inc}")
# Without cross-origin isolation a page has no threads: the build has none, and what runs on
# threads on the desktop runs as main-loop work or with the browser's fetch.
_realms_web_library(Threads::Threads)

# No tests or benchmarks in the browser: they run on the desktop build.
set(REALMS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(REALMS_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Every target sees these headers, ahead of the system folders: a file that includes <SDL.h>
# or a JSON header through another library's header gets SDL2's and Debian's copies.
include_directories(BEFORE "${_web_inc}/SDL2" "${_web_inc}")
