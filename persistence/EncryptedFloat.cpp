#include "persistence/EncryptedFloat.h"

#include "persistence/JsonHelper.h"

namespace Quarn::Utils::Encrition {

std::string EncryptedFloat::TextOf(const float& value) const { return Json::detail::NumberText(value); }

float EncryptedFloat::FromText(const std::string& text) const {
    // The texts of the non-finite floats are not JSON; they read back directly.
    if (text == "NaN" || text == "Infinity" || text == "-Infinity") return static_cast<float>(Json::detail::ParseReal(text));
    return Json::JsonHelper::FromJson<float>(text);
}

}  // namespace Quarn::Utils::Encrition
