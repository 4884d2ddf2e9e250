#pragma once
// The player's notices on the menu screens: the notices the save files, the cloud slot and the
// sign-in post (persistence/PlayerNotices.h) are shown one at a time in the popup service's
// info notice (ShowPopup::Info), each closed with its OK button or a tap on the tint. Placed
// after the scene's other popups, so it joins their layer when there is one.

namespace scenes {

void PlaceNotices();

}  // namespace scenes
