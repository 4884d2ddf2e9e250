#pragma once
// The mission map as a new player first sees it ("Map_Tutorial"): the road of the campaign
// on parchment with every marker locked but the first, the lesson, whose tap starts the
// tutorial mission.

namespace scenes::tutorial {

void BuildTutorialMap();

}  // namespace scenes::tutorial
