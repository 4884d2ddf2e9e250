/*
 * Rebuilds the army buttons from the active deck: FillList empties the content first, so a
 * repeated call does not double the buttons, then makes one for each filled deck entry.
 */
#include "campaign/FillArmiesList.h"

#include "campaign/ArmiesSlot.h"
#include "engine/core/GameObject.h"
#include "progression/cards/CardManager.h"
#include "progression/records/PlayerDataSO.h"

void FillArmiesList::ClearList() {
    if (!content) return;
    // Taken into a local first, since DestroyImmediate changes the content's children during the
    // loop.
    const auto children = content->children();
    for (engine::GameObject* child : children) engine::GameObject::DestroyImmediate(child);
}

void FillArmiesList::FillList() {
    ClearList();
    if (!content || !slot || !CardManager::instance) return;
    const std::vector<ArmiesType>* deck =
        CardManager::instance->GetPlayerArmiesHeaps(CardManager::instance->playerDataSO->activeArmiesHeap);
    if (!deck) return;
    for (ArmiesType kind : *deck) {
        if (kind == ArmiesType::NONE) continue;
        engine::GameObject* go = slot(content.get());
        if (auto* button = go ? go->GetComponent<ArmiesSlot>() : nullptr) button->SetData(kind);
    }
}
