#include "ui/PanelMotion.h"

#include "engine/ui/BackHandler.h"
#include "engine/ui/CanvasGroup.h"

using engine::GameObject;
using engine::ui::CanvasGroup;
using engine::ui::Tweener;

namespace {
PanelMotion* Attach(GameObject* go, bool grows) {
    auto* motion = go->GetComponent<PanelMotion>();
    if (!motion) motion = go->AddComponent<PanelMotion>();
    motion->open.animateScale = motion->close.animateScale = grows;
    return motion;
}
}  // namespace

PanelMotion* PanelMotion::AddFade(GameObject* go, GameObject* moving) {
    if (!go) return nullptr;
    // The tweens are set before Add can play the opening: a shade opened with the growth
    // would keep the 92 % it started from once later motions stop touching its scale.
    Attach(go, false);
    return Add(go, moving);
}

PanelMotion* PanelMotion::Add(GameObject* go, GameObject* moving) {
    if (!go) return nullptr;
    auto* motion = go->GetComponent<PanelMotion>();
    if (!motion) motion = Attach(go, true);
    if (moving && moving != go) motion->target = moving;
    // A panel already on screen opens now that it knows what moves.
    const bool first = !motion->ready_;
    motion->ready_ = true;
    if (first && go->activeInHierarchy()) motion->PlayOpen();
    return motion;
}

void PanelMotion::SetShown(GameObject* go, bool on) {
    if (!go) return;
    auto* motion = go->GetComponent<PanelMotion>();
    if (!motion) {
        go->SetActive(on);
        return;
    }
    if (on) {
        if (!go->activeSelf()) {
            go->SetActive(true);  // OnEnable plays the opening
        } else if (motion->closing_) {
            motion->PlayOpen();
        }
        return;
    }
    if (!go->activeSelf() || motion->closing_) return;
    // Nothing plays on an object out of sight (its parent hidden), and a panel hidden before
    // its opening had a frame (the screen being set up) was never seen: both hide at once.
    const Tweener* tween = motion->Moving()->GetComponent<Tweener>();
    const bool unseen = !tween || (tween->running() && tween->elapsed() == 0);
    if (!go->activeInHierarchy() || unseen) {
        go->SetActive(false);
        return;
    }
    motion->PlayClose();
}

bool PanelMotion::IsShown(const GameObject* go) {
    if (!go || !go->activeSelf()) return false;
    auto* motion = go->GetComponent<PanelMotion>();
    return !motion || !motion->closing_;
}

GameObject* PanelMotion::Moving() const { return target ? target.get() : gameObject(); }

void PanelMotion::Interactive(bool on) {
    // A closing panel leaves the Back stack at once, so a second Escape reaches the layer beneath.
    if (auto* back = gameObject()->GetComponent<engine::ui::BackHandler>()) back->enabled(on);
    // The whole panel lets taps by, not only what moves: a tint beside a closing frame too.
    auto* group = gameObject()->GetComponent<CanvasGroup>();
    if (!group) {
        if (on) return;
        group = gameObject()->AddComponent<CanvasGroup>();
    }
    group->interactable = on;
    group->blocksRaycasts = on;
}

void PanelMotion::OnEnable() {
    // Shown by someone who switched it on directly: it opens all the same. A panel that was
    // closing when its parent hid finishes its close instead of coming back.
    if (ready_ && !closing_) PlayOpen();
}

void PanelMotion::OnDisable() {
    // Switched off directly in the middle of its close: it is closed, and opens when next shown.
    if (closing_ && !gameObject()->activeSelf()) {
        closing_ = false;
        Interactive(true);
    }
}

void PanelMotion::PlayOpen() {
    closing_ = false;
    Interactive(true);
    Tweener::Play(Moving(), open);
}

void PanelMotion::PlayClose() {
    closing_ = true;
    Interactive(false);
    engine::Ref<PanelMotion> self = this;
    Tweener::Play(Moving(), close, [self] {
        PanelMotion* motion = self.get();
        if (!motion || !motion->closing_) return;  // opened again while it was closing
        motion->closing_ = false;
        motion->gameObject()->SetActive(false);
        motion->Interactive(true);
    });
}
