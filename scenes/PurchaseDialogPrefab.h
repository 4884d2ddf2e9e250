#pragma once
// The store's purchase confirmation in the house style: the pack as the player knows it
// ("Buy 50 diamonds?", its price), a Cancel and a gold Buy side by side, over a tint. Installed
// as the sandbox store's face (services/purchasing/ConfirmPopup.h), so the store itself keeps
// its plain popup when no game screen is around.
//
//   SandboxPurchase (Canvas, ConfirmPopup, BackHandler: Cancel)
//     Tint
//     Panel / Text_Title, Text_Price, Text_Note, Buttons / Cancel, Confirm

namespace scenes {

void InstallPurchaseDialog();

}  // namespace scenes
