/*
 * Turns game events into sound. Awake claims the single instance, builds one audio source for
 * music and one for effects, and subscribes to taps, mission results, card upgrades and the year's
 * events; OnDestroy undoes those subscriptions. The handlers go through PlayEffect, which looks
 * the clip up in SoundBank. The year end takes two events: the wars check stores whether a battle
 * is coming, and the year end reads that flag to choose its sound.
 */
#include "audio/GameSounds.h"

#include <set>

#include "audio/SoundBank.h"
#include "campaign/Army.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/ControlTap.h"
#include "progression/cards/CardManager.h"

using engine::ui::AudioGroup;
using engine::ui::AudioSource;

GameSounds* GameSounds::instance = nullptr;
static const engine::StaticReset resetStatics("GameSounds", [] { GameSounds::instance = nullptr; });

namespace {
AudioSource* Source(engine::GameObject* parent, const char* name, AudioGroup group) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<AudioSource>();
    source->group = group;
    return source;
}
}  // namespace

void GameSounds::Awake() {
    // A second instance leaves before it makes sources or subscribes; otherwise each event would
    // sound twice.
    if (instance && instance != this) {
        engine::Debug::LogError("[GameSounds] Game sounds instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(this);
        return;
    }
    instance = this;
    music = Source(gameObject(), "Music", AudioGroup::Music);
    music->clip = SoundBank::Get(SoundBank::kMusic);
    music->loop = true;
    effects = Source(gameObject(), "Effects", AudioGroup::Effects);

    // Each subscription here needs its matching Remove in OnDestroy, or the event would keep a
    // handler on a destroyed component.
    engine::ui::ControlTap::onTap.Add(this, &GameSounds::OnTap);
    ProgressController::E_WarsCheck.Add(this, &GameSounds::OnWarsCheck);
    ProgressController::E_EndYear.Add(this, &GameSounds::OnEndYear);
    MissionController::E_MissionSuccess.Add(this, &GameSounds::OnMissionSuccess);
    MissionController::E_MissionFailed.Add(this, &GameSounds::OnMissionFailed);
    CardManager::E_SuccessUpdateCard.Add(this, &GameSounds::OnCardUpgraded);
}

void GameSounds::Start() {
    // music is still null in a duplicate that Awake turned away, hence the check.
    if (playMusic && music && !music->isPlaying()) music->Play();
}

void GameSounds::OnDestroy() {
    engine::ui::ControlTap::onTap.Remove(this, &GameSounds::OnTap);
    ProgressController::E_WarsCheck.Remove(this, &GameSounds::OnWarsCheck);
    ProgressController::E_EndYear.Remove(this, &GameSounds::OnEndYear);
    MissionController::E_MissionSuccess.Remove(this, &GameSounds::OnMissionSuccess);
    MissionController::E_MissionFailed.Remove(this, &GameSounds::OnMissionFailed);
    CardManager::E_SuccessUpdateCard.Remove(this, &GameSounds::OnCardUpgraded);
    // A duplicate being destroyed must not clear the pointer to the instance that stays.
    if (instance == this) instance = nullptr;
}

void GameSounds::PlayEffect(const std::string& name) {
    engine::ui::AudioClipRef clip = SoundBank::Get(name);
    if (!clip) {
        engine::Debug::LogWarning("[GameSounds] No sound named " + name);
        return;
    }
    if (effects) effects->PlayOneShot(std::move(clip));
}

// Collects the distinct owners of each region's marching armies. Owners {1, 2} mean a battle at
// once; with {2} alone, a defender of owner 1 in slots 1 to 3 means one, while defenders of owner
// 2 do not.
bool GameSounds::BattlePending() {
    if (!RegionController::controller) return false;
    for (const auto& ref : RegionController::controller->regions) {
        const Region* region = ref.get();
        if (!region) continue;
        std::set<int32_t> marchers;
        for (const auto& army : region->armies)
            if (army) marchers.insert(army->ownerId());
        // Besides skipping quiet regions, this keeps the begin() below from being read on an empty
        // set.
        if (marchers.empty()) continue;
        if (marchers.size() > 1) return true;
        for (int32_t slot = 1; slot <= 3; ++slot) {
            const Army* defender = region->GetArmy(slot);
            if (defender && defender->ownerId() != *marchers.begin()) return true;
        }
    }
    return false;
}

void GameSounds::OnTap() { PlayEffect(SoundBank::kClick); }

void GameSounds::OnWarsCheck() { battle_ = BattlePending(); }

void GameSounds::OnEndYear() {
    PlayEffect(battle_ ? SoundBank::kYearEndBattle : SoundBank::kYearEnd);
    // Cleared so that a battle counts for one year end only.
    battle_ = false;
}

// The mission's last sound replaces whatever effect is still ringing, so the two never pile
// up past full scale.
void GameSounds::PlayFinale(const char* name) {
    if (effects) effects->Stop();
    PlayEffect(name);
}

void GameSounds::OnMissionSuccess() { PlayFinale(SoundBank::kVictory); }
void GameSounds::OnMissionFailed() { PlayFinale(SoundBank::kDefeat); }
void GameSounds::OnCardUpgraded(ArmiesType, int32_t) { PlayEffect(SoundBank::kCoin); }
