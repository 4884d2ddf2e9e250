#include "persistence/EncryptedInt.h"

#include <limits>

#include "persistence/IdentityHash.h"
#include "tools/RandomExt.h"

namespace Quarn::Utils::Encrition {

void EncryptedInt::Set(int32_t value) {
    // The draw excludes its upper bound, so the key is never 2147483647.
    const int32_t r = MathExt::RandomExt::Random()->Range(std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max());
    valueEcrypted = value ^ r;
    key = r;
}

int32_t EncryptedInt::GetHashCode() const { return IdentityHash(this); }

}  // namespace Quarn::Utils::Encrition
