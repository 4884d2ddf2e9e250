#pragma once
// One production upgrade button: the upgrade's caption, resource kind, factory, rate step and
// price. Its tap asks the "UpdateController" object to buy it.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/Cost.h"
#include "balance/Upgrades.h"
#include "campaign/Commands.h"
#include "campaign/EFactoryType.h"
#include "engine/core/Component.h"

class UpdateBtnScript : public engine::Component {
public:
    std::string textName = "Текст кнопки";
    EFactoryType type = EFactoryType::GOLD;
    int32_t baseProduction = 0;
    float addRate = 0;
    std::vector<cost> Value;
    // The upgrade's place among its kind's upgrades in the balance; -1 for an authored button.
    int32_t index = -1;

    void SetData(const UpgradeParams& upgradeParams, EFactoryType kind, int32_t balanceIndex = -1);
    // The button's upgrade as a balance record.
    UpgradeParams Params() const { return {textName, baseProduction, addRate, Value}; }
    // The BuyUpgrade command's check for this button's upgrade.
    Verdict Check() const;
    // The button's tap.
    void SelectBtn();

    // "GOLD: 100   WOOD: 50   ": each entry's kind, ": ", the amount and three spaces.
    static std::string CostText(const std::vector<cost>& price);

    // Writes the caption into the children "Text_Name" and "Text_Cost", and again after the
    // player switched language (the price is a list of texts, which no relabelling remakes).
    void Start() override;
    void LateUpdate() override;

private:
    void Write();
    std::string language_;  // the language the caption was written in
};
