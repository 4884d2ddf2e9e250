#pragma once
// One diamond pack of the store: the product id the game registers, its ids in the two
// stores, the diamonds it grants and the dollar price the store screen shows.

#include <cstdint>
#include <string>

struct Purchase {
    std::string key;
    std::string googlePlayKey;
    std::string appStoreKey;
    int32_t count = 0;
    float cost = 0;

    Purchase() = default;
    explicit Purchase(std::string key_) : key(std::move(key_)) {}
    Purchase(std::string key_, std::string googlePlayKey_, std::string appStoreKey_)
        : key(std::move(key_)), googlePlayKey(std::move(googlePlayKey_)), appStoreKey(std::move(appStoreKey_)) {}
    Purchase(std::string key_, std::string googlePlayKey_, std::string appStoreKey_, int32_t count_, float cost_)
        : key(std::move(key_)),
          googlePlayKey(std::move(googlePlayKey_)),
          appStoreKey(std::move(appStoreKey_)),
          count(count_),
          cost(cost_) {}

    const std::string& GetGooglePlayKey() const { return googlePlayKey; }
    const std::string& GetAppStoreKey() const { return appStoreKey; }
};
