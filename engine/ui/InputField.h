#pragma once
// A one-line text entry. A tap focuses it (a tap anywhere else, Return or Escape ends the
// edit and raises onEndEdit; the Escape is used up, so a popup beneath stays open); while
// focused it takes the text typed each frame (Input::inputString), Backspace and Delete, and
// Left/Right to move the caret, all four repeating while held. Limits count code points, so a
// Cyrillic name is as long as a Latin one. The label shows the text (asterisks for a pin) and
// any text an input method is still composing, with a blinking caret drawn over it
// (Text::caretIndex, never a character in the label); the placeholder shows while the text
// is empty. The front end starts the system's text input (the phone's keyboard) while a
// field is focused.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable {
public:
    enum class ContentType {
        Standard = 0,       // any printable text
        IntegerNumber = 2,  // digits, with a minus sign in front (never a digit before it)
        Pin = 3,            // digits, shown masked
    };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 = no limit
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    SceneEvent<const std::string&> onValueChanged;
    SceneEvent<const std::string&> onEndEdit;
    float caretBlinkPeriod = 1.0f;  // seconds for one on-off cycle

    const std::string& text() const { return text_; }
    // Filters by the content type and cuts at the limit; raises onValueChanged on a change.
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    int caretPosition() const { return caret_; }  // in code points
    bool caretVisible() const;

    // The field being edited, if any (the front end opens the on-screen keyboard for it).
    static InputField* focused();

    void OnPointerClick(const PointerEvent&) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Whether `codePoint` may go in at code point `at` of `into`.
    bool AcceptsIn(std::string_view codePoint, size_t at, const std::string& into) const;
    std::string Filter(const std::string& value) const;
    void Insert(const std::string& typed);
    void Changed();
    void UpdateLabel();

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    float focusTime_ = 0;
};

}  // namespace engine::ui
