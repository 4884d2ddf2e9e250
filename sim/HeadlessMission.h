#pragma once
// The campaign scene of a simulated mission: "GameMap" with the campaign's components in the
// order the game's scene makes them (creation order is subscription order, so the year ends
// and the random draws run as in the game), the shipped maps without their looks, and no
// screen at all. The campaign then shows nothing (it has no view) and the bot acts through
// the commands alone.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace sim {

// The scene loader and the balance manager on the kept object "Services", as start-up would
// have left them (without the loading screen); what is already registered is not made again.
engine::GameObject* EnsureHeadlessServices();

void BuildHeadlessMission(engine::Scene& scene);

// Registers BuildHeadlessMission as "GameMap", in place of the game's scene with its screen.
void RegisterHeadlessMission();

}  // namespace sim
