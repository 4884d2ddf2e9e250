#pragma once
// A flag kept as key XOR (noise << 1 | flag) with a fresh random key and noise at every Set.
// Serialized as its two members {"valueEcrypted", "key"}.

#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "persistence/IEncrypted.h"

namespace Quarn::Utils::Encrition {

class EncryptedBool : public IEncrypted<bool> {
public:
    EncryptedBool() { Set(false); }
    EncryptedBool(bool value) { Set(value); }  // NOLINT: converts implicitly, as plain flags do
    operator bool() const { return Get(); }

    void Set(bool value) override;
    // The low bit of the unscrambled word. A word from Set is never negative; one edited by hand
    // may be, and then reads as false.
    bool Get() const override { return ((valueEcrypted ^ key) % 2) == 1; }

    bool operator==(bool value) const { return Get() == value; }
    bool operator==(const EncryptedBool&) const = delete;

    int32_t GetHashCode() const;
    std::string ToString() const { return Get() ? "True" : "False"; }

    int32_t valueEcrypted = 0;
    int32_t key = 0;
};
REALMS_KEYED_FIELDS(EncryptedBool, (valueEcrypted, "valueEcrypted"), (key, "key"));

}  // namespace Quarn::Utils::Encrition
