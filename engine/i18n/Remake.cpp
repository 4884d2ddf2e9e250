#include "engine/i18n/Remake.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/StaticReset.h"

namespace engine::i18n {

namespace {

struct Memory {
    std::unordered_map<std::string, detail::Made> current;  // made in the language in use
    std::unordered_map<std::string, detail::Made> before;   // made in the language before the last switch
    std::function<std::vector<std::string>()> shownTexts;
    size_t limit = kFirstLimit;
    static constexpr size_t kFirstLimit = 4096;
    static constexpr size_t kMostLimit = 1u << 16;
};

Memory& Mem() {
    static Memory memory;
    return memory;
}

const StaticReset resetMemory("TextMemory", [] {
    Memory& m = Mem();
    m.current.clear();
    m.before.clear();
    m.limit = Memory::kFirstLimit;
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

void detail::Remember(const std::string& shown, detail::Made made) {
    Memory& m = Mem();
    if (m.current.size() >= m.limit && !m.current.count(shown)) MakeRoom(m);
    m.current.insert_or_assign(shown, std::move(made));
}

void detail::NewGeneration() {
    Memory& m = Mem();
    m.before = std::move(m.current);
    m.current.clear();
}

std::optional<std::string> Remake(const std::string& shown) {
    Memory& m = Mem();
    auto it = m.before.find(shown);
    const detail::Made* made = it != m.before.end() ? &it->second : nullptr;
    if (!made) {
        auto now = m.current.find(shown);
        if (now == m.current.end()) return std::nullopt;
        made = &now->second;
    }
    detail::Made copy = *made;  // Remember may rehash the map it lies in
    std::string again = detail::MakeAgain(copy);
    detail::Remember(again, std::move(copy));
    return again;
}

void SetShownTexts(std::function<std::vector<std::string>()> shownTexts) { Mem().shownTexts = std::move(shownTexts); }

}  // namespace engine::i18n
