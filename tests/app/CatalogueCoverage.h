#pragma once
// The visible texts of the open scenes that did not come through the catalogue, read under the
// pseudo-language (engine/i18n/Pseudo.h): what the catalogue made stands in square brackets,
// so letters outside them are a text the catalogue never saw. Names are not the catalogue's
// (the regions' names, which also name the maps, and the languages' own names on the Language
// row), nor is the player's own typing, nor figures.

#include <set>
#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "campaign/Region.h"
#include "engine/i18n/Catalogue.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/app/ActiveObjects.h"
#include "tests/app/TextFit.h"

namespace test {

// What is left of a text once the bracketed pieces (nested ones too) are taken out.
inline std::string OutsideBrackets(const std::string& text) {
    std::string out;
    int depth = 0;
    for (char c : text) {
        if (c == '[') ++depth;
        else if (c == ']' && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

// Whether a piece of UTF-8 holds a letter: Latin (plain or with Latin-1 accents) or Cyrillic.
inline bool HasLetters(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
        if (c == 0xC3 || (c >= 0xD0 && c <= 0xD3)) return true;
    }
    return false;
}

// The text as the allow-list keeps it: figures as '#', spaces at the ends trimmed.
inline std::string Shape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            if (out.empty() || out.back() != '#') out += '#';
        } else {
            out += c;
        }
    }
    const size_t first = out.find_first_not_of(" \n,.:;!?-");
    if (first == std::string::npos) return {};
    const size_t last = out.find_last_not_of(" \n,.:;!?-");
    return out.substr(first, last - first + 1);
}

// "PATH: "text"" for each visible text with letters outside the catalogue's brackets, unless
// what is left is a name or on `notYet` (texts still to be converted, in Shape's form).
inline std::vector<std::string> TextsNotFromTheCatalogue(const std::set<std::string>& notYet) {
    using engine::ui::Text;
    std::set<std::string> names = {"Realms"};  // the game's own name, on the title and the house video
    for (const auto& language : engine::i18n::Catalogue::Available(engine::i18n::Catalogue::Folder()))
        names.insert(language.name);
    std::set<const Text*> typed;
    ForEachActiveObject([&](engine::GameObject* go) {
        if (const auto* region = go->GetComponent<Region>()) names.insert(region->regionName);
        if (const auto* field = go->GetComponent<engine::ui::InputField>(); field && field->textComponent)
            typed.insert(field->textComponent.get());
    });
    std::vector<std::string> found;
    ForEachActiveObject([&](engine::GameObject* go) {
        const auto* t = go->GetComponent<Text>();
        if (!t || !t->enabled() || !Shows(*t) || typed.count(t)) return;
        std::string plain;
        for (const auto& run : t->Runs()) plain += run.text;
        const std::string left = OutsideBrackets(plain);
        if (!HasLetters(left)) return;
        // A name alone, or names in a list of them ("Ashford, Blackmoor").
        std::string rest = left;
        for (const std::string& name : names)
            for (size_t at; !name.empty() && (at = rest.find(name)) != std::string::npos;) rest.erase(at, name.size());
        if (!HasLetters(rest)) return;
        const std::string shape = Shape(left);
        if (notYet.count(shape)) return;
        found.push_back(app::PathOf(go) + ": \"" + shape + "\"");
    });
    return found;
}

}  // namespace test
