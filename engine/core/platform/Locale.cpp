#include "engine/core/platform/Locale.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

std::string SystemLocale() {
#ifdef __EMSCRIPTEN__
    const char* language = emscripten_run_script_string("(navigator.language || '') + ''");
    return language ? language : "";
#else
    // The order POSIX gives the variables for the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
#endif
}

}  // namespace engine::platform
