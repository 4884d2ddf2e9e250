#pragma once
// The developers' tools, over every scene: the on-screen log ("DebugLog", which removes itself
// in a shipped build unless `--debug-log` keeps it) and the pin-locked debug console
// ("DebugConsole": the hidden buttons of its tap sequence, the pin pad, and the console with
// its log, profile, cheats and state panels). Both are built once, at start, on objects that
// survive scene changes, so no scene's builder needs to know about them.

namespace engine {
class GameObject;
}

namespace scenes::console {

// Above every screen, popup and service overlay of the game.
inline constexpr int kConsoleOrder = 32000;
inline constexpr int kDebugLogOrder = 31500;
// The length of the hidden tap sequence: one invisible button per step along the top band.
inline constexpr int kSequenceLength = 3;

// Builds both on first use; later calls return the console's root.
engine::GameObject* EnsureDebugTools();

}  // namespace scenes::console
