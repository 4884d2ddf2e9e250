#pragma once
// The screens between missions, built into the main menu: the card screen and the boost store
// inside the frames the menu gives them (a title and a close button above), the chest list,
// and the chest popups on the scene's popup service. The card and chest managers are made when
// the scene has none (ProgressionArt.h); the boost manager comes with the mission briefing.

#include "engine/core/GameObject.h"

namespace scenes::between {

// The card screen (ImprovementCardList) filling `frame`; returns its root.
engine::GameObject* BuildArmiesScreen(engine::GameObject* frame);
// The boost store (BoostStore) filling `frame`; returns its root.
engine::GameObject* BuildBoostScreen(engine::GameObject* frame);
// The chest list (ChestList): a panel of three tile places at the centre of `parent`.
engine::GameObject* BuildChestList(engine::GameObject* parent);
// The open-now, open-chest and reward popups with the link that opens them when a chest
// opens, on ShowPopup::instance (made here with its tint, on a canvas above the screen, when
// the scene has none); returns the popup service's object.
engine::GameObject* BuildChestPopups();

// One card view (CardUi) under `parent`, filling it.
engine::GameObject* CardPrefab(engine::GameObject* parent);

}  // namespace scenes::between
