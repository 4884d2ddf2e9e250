#pragma once
// The four panels of the debug console, each built under `parent` (stretched over it) and
// returned for the panel switcher.

namespace engine {
class GameObject;
}
class LogController;

namespace scenes::console {

// The filters with their counters, collapse and clear; the list; the trace of a tapped row.
// Wires `log` to its rows, counters and trace view.
engine::GameObject* LogPanel(engine::GameObject* parent, LogController* log);
engine::GameObject* ProfilePanelObject(engine::GameObject* parent);
// Every operation of the cheat panel, its two fields, and one button per chest type.
engine::GameObject* CheatsPanel(engine::GameObject* parent);
engine::GameObject* StatePanelObject(engine::GameObject* parent);

}  // namespace scenes::console
