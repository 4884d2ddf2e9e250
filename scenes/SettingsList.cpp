#include "scenes/SettingsList.h"

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "persistence/PersistantSave.h"
#include "scenes/kit/Kit.h"
#include "ui/LanguageSetting.h"
#include "ui/SettingController.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

// Puts every control on its setting each time the list is shown: the other list (the menu's
// or a mission's pause panel) or a key (F11) may have changed it meanwhile.
class SettingsLook : public Component {
public:
    struct Shown {
        const SettingRow* row;
        Ref<Toggle> toggle;   // a switch
        Ref<Slider> slider;   // a volume
        std::vector<std::pair<int, Ref<Toggle>>> choices;  // a text size
        std::vector<std::pair<std::string, Ref<Toggle>>> languages;  // a language, by code
    };
    std::vector<Shown> shown;
    bool unsaved = false;  // a slider moved and is not let go yet

    void OnEnable() override { Show(); }
    void OnDisable() override { SaveMoved(); }
    void LateUpdate() override {
        if (Input::touchCount() == 0 && !Input::GetMouseButton(0)) SaveMoved();
        Show();
    }
    void SaveMoved() {
        if (!unsaved) return;
        unsaved = false;
        Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
    }

    void Show() {
        const SettingsSO& s = SettingsSO::Shared();
        for (Shown& c : shown) {
            const double v = c.row->get(s);
            if (c.toggle && c.toggle->isOn() != (v > 0.5)) c.toggle->SetIsOnWithoutNotify(v > 0.5);
            // A slider being dragged reports its own value; only a change from elsewhere moves it.
            if (c.slider && std::fabs(c.slider->value() - static_cast<float>(v)) > 1e-4f)
                c.slider->SetValueWithoutNotify(static_cast<float>(v));
            for (auto& [size, tab] : c.choices)
                if (tab && tab->isOn() != (size == static_cast<int>(std::lround(v)))) tab->SetIsOnWithoutNotify(!tab->isOn());
            if (!c.languages.empty()) {
                // An empty setting follows the system: the language it came to is on.
                std::string code = c.row->getText(s);
                if (code.empty()) code = engine::i18n::Catalogue::code();
                for (auto& [language, tab] : c.languages)
                    if (tab && tab->isOn() != (language == code)) tab->SetIsOnWithoutNotify(!tab->isOn());
            }
        }
    }
};

std::string Percent(int size) { return std::to_string(size) + " %"; }

}  // namespace

SettingsList BuildSettingsList(GameObject* parent, const std::string& name) {
    SettingsList list;
    list.root = kit::Column(parent, name, kit::Theme::gap, {}, true)->gameObject();
    kit::Flexible(list.root, 1, 0);
    auto* look = list.root->AddComponent<SettingsLook>();
    for (const SettingRow& row : kSettingRows) {
        SettingsLook::Shown shown{&row, {}, {}, {}};
        switch (row.control) {
        case SettingControl::Switch: {
            Toggle* toggle = kit::Switch(list.root, std::string("Switch_") + row.name, row.label);
            toggle->onValueChanged.AddListener([&row](bool on) { ChangeSetting(row, on ? 1 : 0); });
            list.switches[row.key] = toggle;
            shown.toggle = toggle;
            break;
        }
        case SettingControl::Volume: {
            LinearLayoutGroup* line = kit::Row(list.root, std::string("Slider_") + row.name, kit::Theme::gap,
                                               {kit::Theme::padding, 32, 0, 0});
            line->childAlignment = TextAnchor::MiddleLeft;
            kit::Size(line->gameObject(), -1, kit::Theme::touchTarget);
            // Caption and slider share the row in fixed parts, so that the sliders line up
            // under each other at every text size.
            Text* caption = kit::Caption(line->gameObject(), "Text", row.label);
            caption->wrap = false;
            kit::Size(caption->gameObject(), 0, -1);
            kit::Flexible(caption->gameObject(), 2, 0);
            Slider* slider = kit::Slider(line->gameObject(), "Slider");
            kit::Size(slider->gameObject(), 0, kit::Theme::touchTarget);
            kit::Flexible(slider->gameObject(), 3, 0);
            // The level follows the finger at once; the files are written once it lets go.
            slider->onValueChanged.AddListener([&row, ref = Ref<SettingsLook>(look)](float v) {
                ChangeSetting(row, v, false);
                if (ref) ref->unsaved = true;
            });
            shown.slider = slider;
            break;
        }
        case SettingControl::TextSize: {
            GameObject* choice = kit::Column(list.root, std::string("Choice_") + row.name, 8, {}, true)->gameObject();
            kit::Body(choice, "Text", row.label);
            ToggleGroup* bar = kit::TabBar(choice, "Tabs");
            for (int size : kTextSizes) {
                Toggle* tab = kit::Tab(bar, "Tab_" + std::to_string(size), Percent(size));
                tab->onValueChanged.AddListener([&row, size](bool on) {
                    if (on) ChangeSetting(row, size);
                });
                shown.choices.emplace_back(size, tab);
            }
            break;
        }
        case SettingControl::Language: {
            GameObject* choice = kit::Column(list.root, std::string("Choice_") + row.name, 8, {}, true)->gameObject();
            kit::Body(choice, "Text", engine::i18n::Tr(row.label));
            ToggleGroup* bar = kit::TabBar(choice, "Tabs");
            for (const engine::i18n::LanguageChoice& language : LanguageChoices()) {
                Toggle* tab = kit::Tab(bar, "Tab_" + language.code, language.name);
                tab->onValueChanged.AddListener([&row, code = language.code](bool on) {
                    if (on) ChangeSetting(row, code);
                });
                shown.languages.emplace_back(language.code, tab);
            }
            break;
        }
        }
        look->shown.push_back(std::move(shown));
    }
    look->Show();
    return list;
}

}  // namespace scenes
