#pragma once
// A float kept enciphered as its shortest decimal text; Get parses it back with JsonHelper, so
// it returns exactly the number that was set.

#include "persistence/EncryptedBasedOnStrings.h"

namespace Quarn::Utils::Encrition {

class EncryptedFloat : public EncryptedBasedOnStrings<float> {
public:
    EncryptedFloat() { Set(0.0f); }
    EncryptedFloat(float value) { Set(value); }  // NOLINT: converts implicitly, as plain floats do
    operator float() const { return Get(); }

    bool Equals(const float& value) const override { return Get() == value; }
    bool operator==(float value) const { return Equals(value); }
    bool operator==(const EncryptedFloat&) const = delete;

protected:
    std::string TextOf(const float& value) const override;
    float FromText(const std::string& text) const override;
};

}  // namespace Quarn::Utils::Encrition
