#pragma once
// The hash of a holder's identity (its address), as GetHashCode gives it.

#include <cstdint>
#include <functional>

namespace Quarn::Utils::Encrition {

inline int32_t IdentityHash(const void* self) {
    const uint64_t h = std::hash<const void*>{}(self);
    return static_cast<int32_t>(static_cast<uint32_t>(h ^ (h >> 32)));
}

}  // namespace Quarn::Utils::Encrition
