#pragma once
// The open scenes as a script sees them: objects named by name or by path, and the tree.
//
// A path is the names from a top-level object down, joined by '/': "Canvas/Menu/Button_Play".
// A query with a '/' matches an object whose path is the query or ends with "/" + query, so
// "Menu/Button_Play" names the button too; a query without one matches by name. Scenes are
// searched in load order, depth first.

#include <ostream>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

std::string PathOf(const engine::GameObject* go);

// The first object that matches and is active in the hierarchy; with `includeInactive` the
// first inactive match when no active one does. nullptr when none matches.
engine::GameObject* FindObject(std::string_view query, bool includeInactive);

// Whether the player could use `go`: its own control (button, slider, field, toggle) is
// interactable, and no canvas group above it blocks input.
bool Interactable(const engine::GameObject* go);

// The text the object shows: its own Text, else its input field's text, else the first
// active Text under it. False when it shows none.
bool ShownText(const engine::GameObject* go, std::string& out);

// Every object of the open scenes, one a line:
//   PATH  on|off  interactable|-  x,y WxH  "text"
// (interactable only for controls and canvas groups that take input; the rect in reference
// pixels, "-" without one; the text only for objects that show one).
void PrintTree(std::ostream& out);

}  // namespace app
