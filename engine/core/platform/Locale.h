#pragma once
// The user's locale as the system states it: on the desktop the first set of LC_ALL,
// LC_MESSAGES and LANG ("ru_RU.UTF-8"; empty when none is set), in the browser the page's
// navigator.language ("ru-RU").

#include <string>

namespace engine::platform {

std::string SystemLocale();

}  // namespace engine::platform
