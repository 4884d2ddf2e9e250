#pragma once
// The base of the holders that keep their value's text form enciphered with the text cipher
// under a 16-character key drawn at every Set. Each Get deciphers and parses, so these are for
// values read rarely. Serialized as {"valueEcrypted": Base64 text, "key": 16 characters}.

#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "persistence/EncryptUtils.h"
#include "persistence/IEncrypted.h"
#include "persistence/IdentityHash.h"

namespace Quarn::Utils::Encrition {

template <class T>
class EncryptedBasedOnStrings : public IEncrypted<T> {
public:
    void Set(T value) override { valueEcrypted = EncryptUtils::EncryptString(TextOf(value), &key); }
    T Get() const override { return FromText(EncryptUtils::DecryptString(valueEcrypted, key)); }

    virtual bool Equals(const T& value) const = 0;
    virtual int32_t GetHashCode() const { return IdentityHash(this); }
    virtual std::string ToString() const { return TextOf(Get()); }

protected:
    // The value's text form and its inverse, supplied by each concrete holder.
    virtual std::string TextOf(const T& value) const = 0;
    virtual T FromText(const std::string& text) const = 0;

    std::string valueEcrypted;
    std::string key;

    REALMS_KEYED_FRIEND_FIELDS(EncryptedBasedOnStrings, (valueEcrypted, "valueEcrypted"), (key, "key"));
};

}  // namespace Quarn::Utils::Encrition
