/*
 * Keeps a pointer to the list component that woke last and answers map lookups from it.
 */
#include "campaign/MapList.h"

#include "engine/core/StaticReset.h"

MapList* MapList::instace = nullptr;
static const engine::StaticReset resetStatics("MapList", [] { MapList::instace = nullptr; });

const std::vector<engine::Prefab>& MapList::GetMapList() {
    static const std::vector<engine::Prefab> none;
    return instace ? instace->maps : none;
}

bool MapList::IsValideIndex(int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < GetMapList().size();
}

void MapList::Awake() { instace = this; }

// If a newer list has already registered, it stays registered.
void MapList::OnDestroy() {
    if (instace == this) instace = nullptr;
}
