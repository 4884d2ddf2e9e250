#pragma once
// The house video: a full-screen countdown of a few seconds with a "Skip" button, drawn over
// everything (its own canvas at a high sorting order) and kept across scene changes while it
// shows. It runs on the engine's unscaled time, so a paused game (time scale 0) still plays it.
//
//   HouseVideo (Canvas)
//     Backdrop (Image, takes every tap)
//     Title (Text), Countdown (Text: whole seconds left)
//     Skip (Image, Button) / Text "Skip"
//
// `onEnd` runs once: Finished when the countdown reaches zero, Skipped from the button,
// Failed when the screen is destroyed before either.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/IRewardedAds.h"

namespace services {

class HouseVideoScreen : public engine::Component {
public:
    float secondsLeft = 5;
    std::function<void(ShowResult)> onEnd;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Button> skip;

    static constexpr const char* kObjectName = "HouseVideo";

    // Builds the screen at the top level, kept across scenes; returns its root.
    static HouseVideoScreen* Create(float seconds, int sortingOrder, std::function<void(ShowResult)> onEnd);

    void Skip();
    void Update() override;
    void OnDestroy() override;

private:
    void End(ShowResult result, bool closeScreen);
    void ShowSeconds();
    bool ended_ = false;
};

}  // namespace services
