/*
 * Keeps the one rewarded-video service in a slot that the RewardedAds calls read and replace, with
 * an inert implementation answering while no backend is installed.
 */
#include "services/ads/RewardedAds.h"

#include "engine/core/StaticReset.h"

namespace services {

const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    // Reached for a number outside the enum, such as one cast from an int.
    return "Failed";
}

namespace {

// IsSupported and IsReady both answer false, so a caller can tell before Show, which does nothing
// here and notifies no listener.
class NoRewardedAds final : public IRewardedAds {
public:
    bool IsSupported() const override { return false; }
    void AddListener(IAdsListener*) override {}
    void RemoveListener(IAdsListener*) override {}
    void Initialize(const std::string&, bool) override {}
    bool IsInitialized() const override { return false; }
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&) override {}
};

ServiceSlot<IRewardedAds>& Slot() {
    // Built on the first call, so the slot exists whichever static initialiser or caller asks
    // first.
    static ServiceSlot<IRewardedAds> slot([]() -> std::unique_ptr<IRewardedAds> { return std::make_unique<NoRewardedAds>(); });
    return slot;
}
// A test double or a local backend goes; the inert stand-in answers again.
const engine::StaticReset resetSlot("services.RewardedAds", [] { Slot().Install(nullptr); });

}  // namespace

IRewardedAds& RewardedAds::Instance() { return Slot().Get(); }
void RewardedAds::Install(std::unique_ptr<IRewardedAds> service) { Slot().Install(std::move(service)); }
bool RewardedAds::IsInstalled() { return Slot().Installed(); }

}  // namespace services
