# The browser build's toolchain: Debian's emscripten, with the game's compile settings for it.
# Used by scripts/web.sh as the CMake toolchain file.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The game throws and catches (JSON errors, usage errors): emscripten turns catching off
# unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
