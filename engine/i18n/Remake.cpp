#include "engine/i18n/Remake.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/StaticReset.h"

namespace engine::i18n {

namespace {

struct Memory {
    std::unordered_map<std::string, Recipe> current;  // made in the language in use
    std::unordered_map<std::string, Recipe> before;   // made in the language before the last switch
    std::function<std::vector<std::string>()> shownTexts;
    size_t limit = kFirstLimit;
    static constexpr size_t kFirstLimit = 4096;
    static constexpr size_t kMostLimit = 1u << 16;
};

Memory& Mem() {
    static Memory memory;
    return memory;
}

// The last text made on this thread: what a label given a text straight from a call takes.
thread_local Recipe lastMade;

const StaticReset resetMemory("TextMemory", [] {
    Memory& m = Mem();
    m.current.clear();
    m.before.clear();
    m.limit = Memory::kFirstLimit;
    lastMade.reset();
}, StaticReset::Stage::Engine);

// Makes room: drops the texts no label shows (a timer's past seconds, a closed screen's). When
// the shown ones alone fill most of it, the limit grows, up to a bound past which it starts over.
void MakeRoom(Memory& m) {
    if (m.shownTexts) {
        const std::vector<std::string> texts = m.shownTexts();
        const std::unordered_set<std::string> shown(texts.begin(), texts.end());
        for (auto it = m.current.begin(); it != m.current.end();)
            it = shown.count(it->first) ? std::next(it) : m.current.erase(it);
        if (m.current.size() * 4 < m.limit * 3) return;
        if (m.limit < Memory::kMostLimit) {
            m.limit *= 2;
            return;
        }
    }
    m.current.clear();
}

}  // namespace

Recipe detail::Remember(std::string shown, detail::Made made) {
    Memory& m = Mem();
    if (m.current.size() >= m.limit && !m.current.count(shown)) MakeRoom(m);
    auto recipe = std::make_shared<const MadeText>(MadeText{std::move(shown), std::move(made)});
    m.current.insert_or_assign(recipe->shown, recipe);
    lastMade = recipe;
    return recipe;
}

void detail::NewGeneration() {
    Memory& m = Mem();
    m.before = std::move(m.current);
    m.current.clear();
}

Recipe MadeLast(std::string_view shown) { return lastMade && lastMade->shown == shown ? lastMade : nullptr; }

Recipe RecipeOf(const std::string& shown) {
    Memory& m = Mem();
    if (auto it = m.before.find(shown); it != m.before.end()) return it->second;
    if (auto it = m.current.find(shown); it != m.current.end()) return it->second;
    return nullptr;
}

Remade Remake(const Recipe& recipe) {
    std::string again = detail::MakeAgain(recipe->made);
    Recipe remade = detail::Remember(again, recipe->made);
    return {std::move(again), std::move(remade)};
}

std::optional<std::string> Remake(const std::string& shown) {
    const Recipe recipe = RecipeOf(shown);
    if (!recipe) return std::nullopt;
    return Remake(recipe).text;
}

void SetShownTexts(std::function<std::vector<std::string>()> shownTexts) { Mem().shownTexts = std::move(shownTexts); }

}  // namespace engine::i18n
