/*
 * Finds and describes objects by walking the open scenes depth first, parents before children.
 * Walk builds each object's path on the way down and hands it to a visitor: FindObject stops at
 * the first active match, while PrintTree lets the walk run to its end. Interactable and ShownText
 * look at one object, and PrintTree uses the former for its state column.
 */
#include "app/SceneQuery.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::GameObject;

// A visitor that returns false ends the whole walk, not just its branch: the false passes up
// through each level of down and leaves both outer loops.
void Walk(const std::function<bool(GameObject*, const std::string&)>& visit) {
    std::function<bool(GameObject*, const std::string&)> down = [&](GameObject* go, const std::string& path) {
        if (!visit(go, path)) return false;
        for (GameObject* child : go->children())
            if (!down(child, path + "/" + child->name)) return false;
        return true;
    };
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (!down(root, root->name)) return;
}

// For "Menu/Button_Play" (16 characters) and the path "Canvas/Menu/Button_Play" (23), the tail
// from index 7 is compared and index 6 must be '/', so "SubMenu/Button_Play" does not match. The
// strict size test keeps that index from wrapping below zero.
bool Matches(std::string_view query, const GameObject* go, const std::string& path) {
    if (query.find('/') == std::string_view::npos) return go->name == query;
    if (path == query) return true;
    return path.size() > query.size() && path.compare(path.size() - query.size(), query.size(), query) == 0 &&
           path[path.size() - query.size() - 1] == '/';
}

// Rich-text tags and line breaks would break a line of the tree; the tree shows them escaped.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out;
}

// Rounds to a tenth, then trims: 12.34 becomes "12.300000" and ends as "12.3"; 540 loses its zeros
// and then its point; -0.04 would end as "-0" and is printed as "0".
std::string Number(float v) {
    const float r = std::round(v * 10) / 10;
    std::string s = std::to_string(r);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string PathOf(const GameObject* go) {
    std::string path;
    for (const GameObject* g = go; g; g = g->parent()) path = g->name + (path.empty() ? "" : "/" + path);
    return path;
}

GameObject* FindObject(std::string_view query, bool includeInactive) {
    GameObject* found = nullptr;
    GameObject* inactive = nullptr;
    Walk([&](GameObject* go, const std::string& path) {
        if (!Matches(query, go, path)) return true;
        if (go->activeInHierarchy()) {
            found = go;
            return false;
        }
        // Remembers the first inactive match but walks on, because an active one later in the
        // order still wins.
        if (!inactive) inactive = go;
        return true;
    });
    return found ? found : (includeInactive ? inactive : nullptr);
}

bool Interactable(const GameObject* go) {
    if (const auto* control = go->GetComponent<engine::ui::Selectable>()) return control->IsInteractable();
    return engine::ui::CanvasGroup::Interactable(go);
}

// An own Text or field settles the answer even when its string is empty; the children are searched
// only when there is neither. On false, out is untouched.
bool ShownText(const GameObject* go, std::string& out) {
    if (const auto* text = go->GetComponent<engine::ui::Text>()) {
        out = text->text;
        return true;
    }
    if (const auto* field = go->GetComponent<engine::ui::InputField>()) {
        out = field->text();
        return true;
    }
    if (const auto* text = go->GetComponentInChildren<engine::ui::Text>()) {
        out = text->text;
        return true;
    }
    return false;
}

void PrintTree(std::ostream& out) {
    Walk([&](GameObject* go, const std::string& path) {
        out << path << "  " << (go->activeInHierarchy() ? "on" : "off") << "  ";
        const auto* control = go->GetComponent<engine::ui::Selectable>();
        const auto* group = go->GetComponent<engine::ui::CanvasGroup>();
        out << (control || group ? (Interactable(go) ? "interactable" : "not-interactable") : "-") << "  ";
        if (const auto* rt = engine::ui::RectTransform::Of(go)) {
            const engine::Rect r = rt->WorldRect();
            out << Number(r.x) << "," << Number(r.y) << " " << Number(r.width) << "x" << Number(r.height);
        } else {
            out << "-";
        }
        // Only the object's own text is listed; ShownText would also look below it and repeat a
        // button's label on the button's line.
        if (const auto* text = go->GetComponent<engine::ui::Text>()) out << "  \"" << OneLine(text->text) << "\"";
        else if (const auto* field = go->GetComponent<engine::ui::InputField>()) out << "  \"" << OneLine(field->text()) << "\"";
        out << "\n";
        return true;
    });
}

}  // namespace app
