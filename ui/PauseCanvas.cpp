/*
 * Fills the switches from the live SettingController on waking and, on a change, writes the
 * slider's state back to it and saves. Restart and exit go to the SceneLoader, and do nothing
 * without one.
 */
#include "ui/PauseCanvas.h"

#include "persistence/PersistantSave.h"
#include "startup/SceneLoader.h"
#include "ui/SettingController.h"

namespace {
// A slider that is not set reads as off, and a value above 0 is on, so 0.2 counts as on.
bool On(const engine::Ref<engine::ui::Slider>& s) { return s && s->value() > 0; }
void Set(const engine::Ref<engine::ui::Slider>& s, bool on) {
    // Set without notifying, so that showing the stored state is not taken for a change by the
    // player.
    if (s) s->SetValueWithoutNotify(on ? 1.0f : 0.0f);
}
void Save() { Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant(); }
}  // namespace

void PauseCanvas::Awake() {
    SettingController* settings = SettingController::controller;
    if (!settings) return;
    Set(musicSlider, settings->music());
    Set(effectSlider, settings->effect());
    Set(showYearRezultSlider, settings->showYearRezult());
}

void PauseCanvas::SetMusic() {
    if (SettingController::controller) SettingController::controller->music(On(musicSlider));
    Save();
}

void PauseCanvas::SetEffect() {
    if (SettingController::controller) SettingController::controller->effect(On(effectSlider));
    Save();
}

void PauseCanvas::SetShowYearRezult() {
    if (SettingController::controller) SettingController::controller->showYearRezult(On(showYearRezultSlider));
    Save();
}

void PauseCanvas::Reload() {
    if (SceneLoader::instance) SceneLoader::instance->ReloadScene();
}

void PauseCanvas::Close() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("MainMenu");
}
