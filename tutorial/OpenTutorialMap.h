#pragma once
// The tutorial map's one open marker: starts the lesson.

#include <string>

#include "engine/core/Component.h"

class OpenTutorialMap : public engine::Component {
public:
    std::string mapName = "GameMap_Tutorial";

    void OpenMap();
};
