#include "persistence/EncryptedBool.h"

#include <limits>

#include "persistence/IdentityHash.h"
#include "tools/RandomExt.h"

namespace Quarn::Utils::Encrition {

namespace {
// 0x2AAAAAAA: the noise shifted left by one stays below 0x55555555 and is never negative.
constexpr int32_t kNoiseBound = 715827882;
}  // namespace

void EncryptedBool::Set(bool value) {
    auto& random = *MathExt::RandomExt::Random();
    key = random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    const int32_t noise = random.Range(0, kNoiseBound);
    valueEcrypted = key ^ ((noise << 1) | (value ? 1 : 0));
}

int32_t EncryptedBool::GetHashCode() const { return IdentityHash(this); }

}  // namespace Quarn::Utils::Encrition
