#pragma once
// Products of the in-app store: what the game registers (ProductDefinition, through a
// ConfigurationBuilder) and what the store hands back (Product, with the receipt of the
// purchase being processed).

#include <map>
#include <string>
#include <vector>

namespace services {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Store names for the store-specific ids.
inline constexpr const char* kAppleAppStore = "AppleAppStore";
inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kSandboxStore = "Sandbox";

struct ProductDefinition {
    std::string id;  // the id the game uses
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeSpecificIds;  // store name -> the product's id there

    // The id in `store`, or the game's id when that store has none.
    std::string StoreSpecificId(const std::string& store) const {
        const auto it = storeSpecificIds.find(store);
        return it != storeSpecificIds.end() && !it->second.empty() ? it->second : id;
    }
};

// The product list handed to IPurchasing::Initialize, built in the game's order.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds = {}) {
        products_.push_back({std::move(id), type, std::move(storeIds)});
        return *this;
    }
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;  // the id in the store that serves this run
    bool availableToPurchase = false;
    // Set on the product handed to ProcessPurchase (and on restored purchases).
    std::string transactionID;
    std::string receipt;
    bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace services
