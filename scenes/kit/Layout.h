#pragma once
// Containers that place their children, so that screens say what goes where once and never
// repeat coordinates: a column or a row of children (layout groups), a rect docked to an
// edge of its parent, and a rect filling its parent.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace scenes::kit {

// A rect stretched over its parent, less `inset` on every side.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name, float inset = 0);

// A rect along one edge of its parent, `size` deep across that edge and as long as the edge.
enum class Edge { Top, Bottom, Left, Right };
engine::GameObject* Dock(engine::GameObject* parent, const std::string& name, Edge edge, float size);

// A rect of `size` centred in its parent.
engine::GameObject* Centered(engine::GameObject* parent, const std::string& name, engine::Vec2 size);

// Children one under another (Column) or side by side (Row), `spacing` apart, sized by the
// group: across the group they stretch, along it they get their preferred sizes and share
// what is left. With fit, the container grows to wrap its children along the group (a list,
// a popup's frame) and keeps its own size across it.
engine::ui::LinearLayoutGroup* Column(engine::GameObject* parent, const std::string& name, float spacing,
                                      engine::ui::Padding padding = {}, bool fit = false);
engine::ui::LinearLayoutGroup* Row(engine::GameObject* parent, const std::string& name, float spacing,
                                   engine::ui::Padding padding = {}, bool fit = false);

// The same groups on an object that already exists (a panel that lays out its content).
// The object keeps its own rect; in a parent's group it asks for what its children need.
engine::ui::LinearLayoutGroup* ColumnOn(engine::GameObject* go, float spacing, engine::ui::Padding padding = {});
engine::ui::LinearLayoutGroup* RowOn(engine::GameObject* go, float spacing, engine::ui::Padding padding = {});

// Room a layout group gives a child: a fixed size along the axes given (negative: ask for
// nothing there), and whether it takes a share of what is left.
void Size(engine::GameObject* go, float width, float height);
void Flexible(engine::GameObject* go, float widthWeight, float heightWeight);
// A flexible gap that pushes the children after it to the far end of a row or column.
engine::GameObject* Spacer(engine::GameObject* parent, const std::string& name = "Spacer");

// Padding of the same amount on every side.
constexpr engine::ui::Padding Pad(float all) { return {all, all, all, all}; }

}  // namespace scenes::kit
