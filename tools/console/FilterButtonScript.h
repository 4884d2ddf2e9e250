#pragma once
// A type filter of the log list: a tap flips the filter of its type; its image is white while
// the filter lets the type through and gray while it hides it (a type without a filter shows
// gray).

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class FilterButtonScript : public engine::Component {
public:
    engine::LogType type = engine::LogType::Log;
    engine::Ref<engine::ui::Image> image;  // none: the image on its own object

    void ClickAction();
    void SetColor();

    void Start() override;

    static constexpr engine::Color kOn{1, 1, 1, 1};
    static constexpr engine::Color kOff{0.5f, 0.5f, 0.5f, 1};
};
