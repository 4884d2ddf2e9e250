/*
 * Reads lists of icon ids from a JSON index and loads their sprites for the card service and the
 * event pool. Both fillers go through IconList, which keeps the parsed index in a static map
 * behind a mutex, so later calls skip the disk. Position in a list carries meaning: it picks the
 * army kind or the event picture's index. Pictures already present are kept.
 */
#include "scenes/campaign/Art.h"

#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "campaign/EventManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/SpriteAssets.h"
#include "progression/cards/CardManager.h"
#include "scenes/kit/Icon.h"

namespace scenes::campaign {

namespace {
// Icons on the map and in panels are drawn at most this many pixels; the sprite scales down.
constexpr int kPixels = 128;

std::vector<std::string> IconListMissing(const std::string& list, const std::string& path) {
    engine::Debug::LogWarning("[Art] No icon list '" + list + "' in " + path);
    return {};
}
}  // namespace

std::vector<std::string> IconList(const std::string& list) {
    const std::string path = engine::Application::assetsPath() + "/art/icons.json";
    // The shipped icon lists never change while the game runs: read once, not on every screen.
    static std::mutex mutex;
    static std::map<std::string, nlohmann::json> read;
    std::lock_guard lock(mutex);
    auto it = read.find(path);
    if (it == read.end()) {
        std::ifstream in(path);
        // With exceptions turned off, a missing or malformed file gives a discarded value, which
        // is not an object. That result is not cached, so the next call tries the file again.
        nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
        if (!parsed.is_object()) return IconListMissing(list, path);
        it = read.emplace(path, std::move(parsed)).first;
    }
    const nlohmann::json& doc = it->second;
    std::vector<std::string> ids;
    if (!doc.contains(list) || !doc[list].is_array()) return IconListMissing(list, path);
    for (const auto& id : doc[list])
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

void ArmyPictures(CardManager& cards) {
    const std::vector<std::string> ids = IconList("armies");
    for (size_t i = 0; i < ids.size(); ++i) {
        // Kinds count from 1: ids[0] goes to value 1 and ids[2] to value 3, so reordering the list
        // reassigns the pictures.
        const auto kind = static_cast<ArmiesType>(i + 1);
        bool has = false;
        for (const auto& entry : cards.cardsIconAndColor) has = has || (entry.armiesType == kind && entry.icon);
        if (has) continue;
        CardManager::CardsIconAndColor entry;
        entry.armiesType = kind;
        entry.icon = engine::ui::SpriteAssets::Load(kit::IconPath(ids[i]), kPixels, kPixels);
        entry.color = engine::Color::White();
        cards.cardsIconAndColor.push_back(entry);
    }
}

void EventPictures(EventManager& events) {
    // A single existing entry skips the whole list, unlike the per-kind test in ArmyPictures.
    if (!events.icons.empty()) return;
    for (const std::string& id : IconList("events"))
        events.icons.push_back(engine::ui::SpriteAssets::Load(kit::IconPath(id), kPixels, kPixels));
}

}  // namespace scenes::campaign
