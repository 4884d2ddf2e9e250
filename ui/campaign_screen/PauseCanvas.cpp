/*
 * Copies the settings into the switches at wake, and sends a switch's state back when its handler
 * runs. Scene changes go through the scene loader.
 */
#include "ui/campaign_screen/PauseCanvas.h"

#include "startup/SceneLoader.h"
#include "ui/SettingController.h"

namespace {
bool On(const engine::Ref<engine::ui::Toggle>& s) { return s && s->isOn(); }
void Set(const engine::Ref<engine::ui::Toggle>& s, bool on) {
    // Setting the switch silently keeps the initial fill from running the change handlers.
    if (s) s->SetIsOnWithoutNotify(on);
}
// `key` must name a setting that FindSetting finds, since the result is dereferenced at once.
void Change(const char* key, const engine::Ref<engine::ui::Toggle>& s) { ChangeSetting(*FindSetting(key), On(s) ? 1 : 0); }
}  // namespace

void PauseCanvas::Awake() {
    SettingController* settings = SettingController::controller;
    if (!settings) return;
    Set(musicSlider, settings->music());
    Set(effectSlider, settings->effect());
    Set(showYearRezultSlider, settings->showYearRezult());
}

void PauseCanvas::SetMusic() { Change("music", musicSlider); }
void PauseCanvas::SetEffect() { Change("effect", effectSlider); }
void PauseCanvas::SetShowYearRezult() { Change("showYearRezult", showYearRezultSlider); }

void PauseCanvas::Reload() {
    if (SceneLoader::instance) SceneLoader::instance->ReloadScene();
}

void PauseCanvas::Close() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("MainMenu");
}
