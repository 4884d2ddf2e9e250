/*
 * Keeps a pointer to the view in force and falls back on a static view that shows nothing, so
 * callers of Current() need no null test.
 */
#include "campaign/CampaignView.h"

#include "engine/core/StaticReset.h"

namespace {
CampaignView none;
CampaignView* installed = nullptr;
const engine::StaticReset resetStatics("CampaignView", [] { installed = nullptr; });
}  // namespace

CampaignView& CampaignView::Current() { return installed ? *installed : none; }

void CampaignView::Install(CampaignView* view) { installed = view; }

void CampaignView::Uninstall(CampaignView* view) {
    if (installed == view) installed = nullptr;
}
