#pragma once
// The word of the settings row where the player picks a language: the engine's own text (in
// core.po, beside the languages' own names, which are never translated).

#include "engine/i18n/Tr.h"

namespace engine::i18n {

inline constexpr const char* kLanguageLabel = Mark("Language");

}  // namespace engine::i18n
