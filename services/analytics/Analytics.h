#pragma once
// Where the game reaches the analytics service: Analytics::Instance().LogEvent(...).
// Until a backend is installed the calls go nowhere and the prerequisite check reports
// UnavailableOther.

#include <memory>

#include "services/analytics/IAnalytics.h"
#include "services/common/ServiceSlot.h"

namespace services {

class Analytics : public LocatorEmplace<Analytics, IAnalytics> {
public:
    static IAnalytics& Instance();
    // nullptr puts the stand-in back; the previous backend is shut down.
    static void Install(std::unique_ptr<IAnalytics> service);
    static bool IsInstalled();
};

}  // namespace services
