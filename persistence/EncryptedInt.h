#pragma once
// A 32-bit integer kept as (value XOR key) with a fresh random key at every Set, so the plain
// number never sits in memory where a memory scanner could find it. Cheap enough to read
// every frame. Serialized as its two members {"valueEcrypted", "key"}.

#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "persistence/IEncrypted.h"

namespace Quarn::Utils::Encrition {

class EncryptedInt : public IEncrypted<int32_t> {
public:
    EncryptedInt() { Set(0); }
    EncryptedInt(int32_t value) { Set(value); }  // NOLINT: converts implicitly, as plain ints do
    operator int32_t() const { return Get(); }

    void Set(int32_t value) override;
    int32_t Get() const override { return valueEcrypted ^ key; }

    bool operator==(int32_t value) const { return Get() == value; }
    // Two holders are never compared with each other: compare their values.
    bool operator==(const EncryptedInt&) const = delete;

    // The holder's identity, not its value: two holders of one value hash differently.
    int32_t GetHashCode() const;
    std::string ToString() const { return std::to_string(Get()); }

    int32_t valueEcrypted = 0;
    int32_t key = 0;
};
REALMS_KEYED_FIELDS(EncryptedInt, (valueEcrypted, "valueEcrypted"), (key, "key"));

}  // namespace Quarn::Utils::Encrition
