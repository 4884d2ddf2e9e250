#pragma once
// Whether this build runs in a web browser (the emscripten build). There the browser calls
// each frame and nothing may block it: loops that wait on the desktop return instead.

namespace engine::platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

}  // namespace engine::platform
