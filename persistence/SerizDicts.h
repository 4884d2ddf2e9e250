#pragma once
// The four dictionaries of the project preferences, one per protected value type.

#include <cstdint>
#include <string>

#include "persistence/EncryptedBool.h"
#include "persistence/EncryptedFloat.h"
#include "persistence/EncryptedInt.h"
#include "persistence/EncryptedString.h"
#include "persistence/SerializebleDictBase.h"

namespace Quarn::Utils::ProjPrefs {

class SerizDictOfInt : public SerializebleDictBase<Encrition::EncryptedInt, int32_t> {};
class SerizDictOfBool : public SerializebleDictBase<Encrition::EncryptedBool, bool> {};
class SerizDictOfFloat : public SerializebleDictBase<Encrition::EncryptedFloat, float> {};
class SerizDictOfString : public SerializebleDictBase<Encrition::EncryptedString, std::string> {};

}  // namespace Quarn::Utils::ProjPrefs
