#pragma once
// The widget kit in one include. A screen built from it says what goes where and lets the
// layout groups place it:
//
//   GameObject* content = kit::Screen(nullptr, "Canvas_Results");
//   GameObject* page = kit::ColumnOn(content, kit::Theme::gap)->gameObject();
//   kit::Title(page, "Text_Title", "Victory");
//   Image* card = kit::Panel(page, "Panel_Rewards", kit::PanelStyle::Parchment);
//   kit::ColumnOn(card->gameObject(), kit::Theme::gap, kit::Pad(kit::Theme::padding));
//   kit::Flexible(card->gameObject(), 1, 0);  // as high as its content
//   kit::Figure(card->gameObject(), "Text_Diamonds", "+25", kit::Theme::ink);
//   kit::Spacer(page);                        // pushes the button to the bottom
//   kit::PrimaryButton(page, "Button_Continue", "Continue")->onClick.AddListener(...);
//
// Children carry fixed names ("Text", "Icon", "Fill", "Trailing"...) that each header lists,
// so game components find their parts by name.

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Field.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/ListRow.h"
#include "scenes/kit/Panel.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Progress.h"
#include "scenes/kit/Screen.h"
#include "scenes/kit/Slider.h"
#include "scenes/kit/Switch.h"
#include "scenes/kit/Tabs.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"
