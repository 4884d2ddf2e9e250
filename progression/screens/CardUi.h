#pragma once
// One army card view: the kind's picture and stripe colour, its name and power, the cards held
// against the cards the next level needs with a progress bar, or the maximum-level caption.
// The card screen shows it in a deck slot or in the list below; the reward popup shows it with
// the number of cards just received. Its animator plays "Select" and "Unselect" (from and to
// "BaseState") as the card screen's selection events say.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "progression/records/CardData.h"

namespace engine::ui {
class Animator;
class Image;
class Text;
}  // namespace engine::ui

enum class EnumCardPosition : int32_t {
    ACTIVE_SLOT = 0,  // in a deck slot
    LIST_SLOT = 1,    // in the list below the deck
    POPUP = 2,        // in the reward popup
};

class CardUi : public engine::Component {
public:
    // What a bar image shows: a sprite, or a plain colour when it has none.
    struct BarLook {
        engine::ui::SpriteRef sprite;
        engine::Color color = engine::Color::White();
    };

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> colorLine;
    engine::Ref<engine::ui::Image> progressBarImage;
    // The bar of a card short of cards and of a card at maximum level; a card with enough
    // cards keeps the bar's authored image.
    BarLook noFullProgressBar;
    BarLook maxLevelProgressBar;
    engine::Color inactiveColor{0.55f, 0.52f, 0.5f, 1};

    engine::Ref<engine::ui::Text> cardName;
    engine::Ref<engine::ui::Text> cardCount;
    engine::Ref<engine::ui::Text> cardMaxCount;
    engine::Ref<engine::ui::Text> cardCountSlesh;
    engine::Ref<engine::ui::Text> maxLevelText;
    engine::Ref<engine::ui::Text> addCardCount;
    engine::Ref<engine::ui::Text> cardPower;
    // The mark of an owned card below its maximum level whose cards reach the next level's
    // need ("Ready"): the bar alone, full at "3 / 2", does not say that an upgrade waits.
    engine::Ref<engine::GameObject> readyMark;

    CardData cardData;
    engine::Ref<engine::ui::Animator> animator;
    bool isAvable = true;
    EnumCardPosition cardPosition = EnumCardPosition::LIST_SLOT;

    // The four ways of filling the card. Each stores the position and the card and shows the
    // icon, stripe colour, name and power; then, in order: held of needed with the bar; the
    // maximum level; held of needed and "+" the cards received; a greyed kind not owned.
    void SetData(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                 int32_t currentCount, int32_t maxCount, engine::ui::SpriteRef iconSprite, engine::Color color);
    void SetData(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                 engine::ui::SpriteRef iconSprite, engine::Color color);
    void SetData(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                 int32_t currentCount, int32_t maxCount, int32_t addCards, engine::ui::SpriteRef iconSprite,
                 engine::Color color);
    void SetDataForNotAvable(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                             engine::ui::SpriteRef iconSprite, engine::Color color);

    // The bar at currentCount of maxCount of its full width (full from maxCount on), with the
    // not-full image while short; the maximum-level form without arguments.
    void UpdateProgressBar(int32_t currentCount, int32_t maxCount);
    void UpdateProgressBar();

    // The card's tap: a popup card counts as a tap on the popup background.
    void CardClick();
    void Select(CardUi* card);
    void Unselect(CardUi* card);

    void Awake() override;
    void OnDestroy() override;

private:
    void SetCommon(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                   engine::ui::SpriteRef iconSprite, engine::Color color);
    void ShowCounts(bool show);
    // The bar's authored width and image, read once before the first change.
    void RememberFullBar();
    bool barRemembered_ = false;
    float fullBarWidth_ = 0;
    BarLook fullBar_;
};
