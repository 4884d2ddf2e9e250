/*
 * Builds a countdown screen in code and reports through one callback how it ended. Create wires
 * the pieces together, Update then counts down frame by frame, and the button calls Skip. The
 * countdown, the button and destruction from outside all lead to End, and ended_ lets just the
 * first of them through.
 */
#include "services/ads/HouseVideoScreen.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/common/Overlay.h"

namespace services {

using namespace engine;
using namespace engine::ui;


HouseVideoScreen* HouseVideoScreen::Create(float seconds, int sortingOrder, std::function<void(ShowResult)> onEnd) {
    AwakeBatch batch;  // every field is set before anything wakes
    GameObject* root = overlay::Screen(kObjectName, sortingOrder, Color{0.05f, 0.06f, 0.10f, 1.0f});

    GameObject* title = GameObject::Create("TitleBox", root);
    RectTransform::Ensure(title)->Place({0.5f, 0.35f}, {0, 0}, {900, 120});
    overlay::Label(title, "Title", "Realms", 72);

    GameObject* count = GameObject::Create("CountdownBox", root);
    RectTransform::Ensure(count)->Place({0.5f, 0.5f}, {0, 0}, {400, 240});
    Text* countdown = overlay::Label(count, "Countdown", "", 160);

    auto* skip = overlay::Button(root, "Skip", engine::i18n::Tr("Skip"), {0.5f, 0.8f}, {420, 140}, Color{0.25f, 0.28f, 0.36f, 1.0f}, 24, 56);

    auto* screen = root->AddComponent<HouseVideoScreen>();
    screen->secondsLeft = seconds;
    screen->onEnd = std::move(onEnd);
    screen->countdown = countdown;
    screen->skip = skip;
    // The handler keeps a Ref and tests it on each click rather than assuming the component still
    // exists.
    skip->onClick.AddListener([ref = Ref<HouseVideoScreen>(screen)] {
        if (HouseVideoScreen* s = ref.get()) s->Skip();
    });
    // Needs countdown and secondsLeft assigned first; fills the label, created empty, without
    // waiting for an Update.
    screen->ShowSeconds();
    GameObject::DontDestroyOnLoad(root);
    return screen;
}

void HouseVideoScreen::ShowSeconds() {
    // Rounds up, so 4.2 seconds left shows 5; the clamp makes a long last frame that ends at -1.3
    // show 0, not -1.
    if (Text* t = countdown.get()) t->text = engine::i18n::Number(static_cast<long long>(std::ceil(std::max(0.0f, secondsLeft))));
}

void HouseVideoScreen::Update() {
    if (ended_) return;
    RequestFrame();  // the countdown runs on the clock, not on input
    secondsLeft -= Time::unscaledDeltaTime();
    ShowSeconds();
    if (secondsLeft <= 0) End(ShowResult::Finished, true);
}

void HouseVideoScreen::Skip() {
    if (!ended_) End(ShowResult::Skipped, true);
}

void HouseVideoScreen::OnDestroy() {
    if (!ended_) End(ShowResult::Failed, false);
}

void HouseVideoScreen::End(ShowResult result, bool closeScreen) {
    // Set before Destroy and the callback, so that OnDestroy or a Skip made from the callback
    // cannot report a second result.
    ended_ = true;
    auto done = std::exchange(onEnd, nullptr);
    if (closeScreen) GameObject::Destroy(gameObject());
    if (done) done(result);
}

}  // namespace services
