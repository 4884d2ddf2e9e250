#include "ui/campaign_screen/PauseCanvas.h"

#include "persistence/PersistantSave.h"
#include "startup/SceneLoader.h"
#include "ui/SettingController.h"

namespace {
bool On(const engine::Ref<engine::ui::Toggle>& s) { return s && s->isOn(); }
void Set(const engine::Ref<engine::ui::Toggle>& s, bool on) {
    if (s) s->SetIsOnWithoutNotify(on);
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
