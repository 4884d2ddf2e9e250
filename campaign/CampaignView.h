#pragma once
// What the campaign shows, as the campaign sees it: the one way out from the rules to the
// screens. The campaign screen installs its view when it is built; a mission played without
// a screen (the bot of `realms sim`) has none, and the campaign then shows nothing and
// follows the default setting. The campaign knows no screen beyond this interface.

#include <cstdint>

class Region;

class CampaignView {
public:
    virtual ~CampaignView() = default;

    // The year result: the stock changes of gold, wood and iron made by the year end, next
    // year's food surplus, the population change, and the event that struck (-1: none).
    virtual void YearResult(int32_t /*gold*/, int32_t /*wood*/, int32_t /*iron*/, int32_t /*food*/, int32_t /*people*/,
                            int32_t /*eventId*/) {}
    // Whether the year result is shown in years without an event (the player's setting).
    virtual bool ShowsEveryYearResult() const { return true; }
    // The level result: victory or defeat and the diamonds awarded.
    virtual void LevelResult(bool /*victory*/, int32_t /*gems*/) {}
    // The region hint: a region tapped outside move mode, and its closing.
    virtual void RegionHint(Region* /*region*/) {}
    virtual void HideRegionHints() {}
    // The army slot buttons of a region whose armies changed.
    virtual void ArmySlots(Region* /*region*/) {}
    // The production figures changed (an upgrade was bought): the information panel redraws.
    virtual void ProductionChanged() {}

    // The view in force: the installed one, or one that shows nothing.
    static CampaignView& Current();
    // A screen installs itself; Uninstall takes it away only if it is the one in force.
    static void Install(CampaignView* view);
    static void Uninstall(CampaignView* view);
};
