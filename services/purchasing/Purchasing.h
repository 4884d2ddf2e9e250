#pragma once
// Where the game reaches the in-app store: Purchasing::Instance().InitiatePurchase(...).
// Until a backend is installed, the store fails to initialise (PurchasingUnavailable).

#include <memory>

#include "services/common/ServiceSlot.h"
#include "services/purchasing/IPurchasing.h"

namespace services {

class Purchasing : public LocatorEmplace<Purchasing, IPurchasing> {
public:
    static IPurchasing& Instance();
    // nullptr puts the stand-in back; the previous backend is shut down.
    static void Install(std::unique_ptr<IPurchasing> service);
    static bool IsInstalled();
};

}  // namespace services
