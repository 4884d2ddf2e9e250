#pragma once
// The owner of a scene's modal popups and the dimming tint behind them. Every show operation
// shows the tint and every hide operation hides it, whatever else is still listed; a tap on
// the tint is broadcast (E_TintClick) so that whoever opened a popup can close it.
//
// Each popup shows and hides itself (ModalPopup, and the chest popups' own Show and Hide); the
// named operations here are one-line wrappers that find the popup of this scene.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

struct CardData;
struct ChestData;
enum class ChestType : int32_t;

class ShowPopup : public engine::Component {
public:
    static ShowPopup* instance;

    engine::Ref<engine::GameObject> tint;
    engine::Ref<engine::GameObject> diplomationFailPopup;
    engine::Ref<engine::GameObject> infoPopup;  // its first rich text label takes the text
    std::vector<engine::Ref<engine::GameObject>> activePopups;

    // A tap on the tint.
    static engine::Event<> E_TintClick;

    // The notice that a region purchase offer was refused.
    static void DiplomationFail();
    static void HideDiplomationFail();
    // A text notice.
    static void Info(const std::string& text);
    static void HideInfo();
    void TintClickAction();

    // ---- The chest popups: the opening sequence, the reward card, the open-now offer ----
    // Their contents live with the chest screens, a layer above this one: each popup object
    // carries a component with the matching face, which shows itself with the data.
    struct OpenChestContent {
        virtual ~OpenChestContent() = default;
        virtual void Show(ChestType chestType, const std::vector<CardData>& addCardDatas, int32_t diamonds) = 0;
    };
    struct RewardContent {
        virtual ~RewardContent() = default;
        virtual void Show(const CardData& cardData, bool tapHide) = 0;
        virtual void Show(int32_t diamonds, bool tapHide) = 0;
    };
    struct OpenChestNowContent {
        virtual ~OpenChestNowContent() = default;
        virtual void Show(const ChestData& chestData) = 0;
    };
    engine::Ref<engine::GameObject> openChestPopup;
    engine::Ref<engine::GameObject> rewardPopup;
    engine::Ref<engine::GameObject> openChestNowPopup;

    static void OpenChest(ChestType chestType, const std::vector<CardData>& addCardDatas, int32_t diamonds);
    static void HideOpenChest();
    static void Reward(int32_t diamonds, bool tapHide);
    static void Reward(const CardData& cardData, bool tapHide);
    static void HideReward();
    static void OpenChestNow(const ChestData& chestData);
    static void HideOpenChestNow();
    // Hides the tint and every listed popup; the list itself is left as it is.
    static void HideAllActivePopups();
    // ---- end of the chest popups ----

    void Awake() override;
    void OnDestroy() override;
};
