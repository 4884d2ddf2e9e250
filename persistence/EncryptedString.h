/*
 * Supplies the base holder with text that needs no conversion: TextOf and FromText pass it
 * through, and comparisons decipher first.
 */
#pragma once
// A text kept enciphered under a fresh 16-character key.

#include <string>

#include "persistence/EncryptedBasedOnStrings.h"

namespace Quarn::Utils::Encrition {

class EncryptedString : public EncryptedBasedOnStrings<std::string> {
public:
    // Set calls the virtual TextOf, which the base leaves pure, so it has to run here and not in a
    // base constructor. It gives a fresh holder a key that Get can use.
    EncryptedString() { Set(std::string()); }
    EncryptedString(std::string value) { Set(std::move(value)); }  // NOLINT: converts implicitly
    // The pointer must not be null, since std::string cannot be built from one.
    EncryptedString(const char* value) { Set(std::string(value)); }  // NOLINT
    operator std::string() const { return Get(); }

    bool Equals(const std::string& value) const override { return Get() == value; }
    bool operator==(const std::string& value) const { return Equals(value); }
    bool operator==(const char* value) const { return Equals(value); }
    bool operator==(const EncryptedString&) const = delete;

protected:
    std::string TextOf(const std::string& value) const override { return value; }
    std::string FromText(const std::string& text) const override { return text; }
};

}  // namespace Quarn::Utils::Encrition
