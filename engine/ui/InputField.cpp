/*
 * Edits one line of text, with a single field in focus at a time, tracked by g_focused. A click
 * activates the field; Update then takes each frame's typed text and editing keys from Input, and
 * UpdateLabel redraws the label and placeholder from text_ and caret_. Text set from code passes
 * through Filter and typed text through Insert, both relying on AcceptsIn. The caret counts code
 * points, so it is turned into a byte offset before text_ is cut or extended.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameRequest.h"
#include "engine/core/Guard.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
Ref<InputField> g_focused;
const StaticReset resetFocus("InputField.focused", [] { g_focused = nullptr; }, StaticReset::Stage::Engine);

bool IsDigit(std::string_view cp) { return cp.size() == 1 && cp[0] >= '0' && cp[0] <= '9'; }
}  // namespace

InputField* InputField::focused() { return g_focused.get(); }

// Judges one code point by its first byte and the content type. Bytes of 0x80 and above, which
// start multi-byte characters, pass the control check, so a Standard field takes them while the
// number types refuse them.
bool InputField::AcceptsIn(std::string_view cp, size_t at, const std::string& into) const {
    if (cp.empty()) return false;
    const auto lead = static_cast<unsigned char>(cp[0]);
    if (lead < 0x20 || lead == 0x7F) return false;  // control characters, newlines included
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::Pin: return IsDigit(cp);
        case ContentType::IntegerNumber:
            // Nothing goes in front of a minus sign.
            if (at == 0 && !into.empty() && into[0] == '-') return false;
            return IsDigit(cp) || (cp == "-" && at == 0);
    }
    return false;
}

// Keeps the code points the field accepts, in order, up to the limit.
std::string InputField::Filter(const std::string& value) const {
    std::string out;
    size_t count = 0;
    for (std::string_view cp : utf8::CodePoints(value)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (contentType == ContentType::IntegerNumber && cp == "-" && count > 0) continue;
        if (!AcceptsIn(cp, count, out)) continue;
        out.append(cp);
        ++count;
    }
    return out;
}

void InputField::text(const std::string& value) {
    // Compared after filtering, so a value that filters down to the present text raises no event.
    const std::string old = text_;
    SetTextWithoutNotify(value);
    if (text_ != old) Changed();
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Filter(value);
    caret_ = static_cast<int>(utf8::CodePointCount(text_));
    UpdateLabel();
}

void InputField::Changed() {
    Guard("InputField.onValueChanged", [this] { onValueChanged.Invoke(text_); });
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // The other field ends its edit, onEndEdit included, before this one takes the focus.
    if (InputField* other = g_focused.get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    g_focused = this;
    caret_ = static_cast<int>(utf8::CodePointCount(text_));
    focusTime_ = Time::unscaledTime();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // The focus is cleared before onEndEdit runs, so a listener that calls DeactivateInputField
    // again returns at once, and one that activates a field keeps its new focus.
    focused_ = false;
    if (g_focused.get() == this) g_focused = nullptr;
    UpdateLabel();
    Guard("InputField.onEndEdit", [this] { onEndEdit.Invoke(text_); });
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkPeriod <= 0) return true;
    // Measured from the moment of focus, so the caret starts out visible. With a period of 1
    // second it shows at 0.3 and is hidden at 1.7, where the remainder is 0.7.
    const float t = std::fmod(Time::unscaledTime() - focusTime_, caretBlinkPeriod);
    return t < caretBlinkPeriod * 0.5f;
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::Start() { UpdateLabel(); }

void InputField::Insert(const std::string& typed) {
    // Works on a copy and commits once at the end, so several characters typed in one frame raise
    // one onValueChanged. Refused characters are skipped and the rest still go in.
    std::string next = text_;
    size_t count = utf8::CodePointCount(text_);
    size_t at = static_cast<size_t>(caret_);
    bool changed = false;
    for (std::string_view cp : utf8::CodePoints(typed)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (contentType == ContentType::IntegerNumber && cp == "-" && !next.empty() && next[0] == '-') continue;
        if (!AcceptsIn(cp, at, next)) continue;
        next.insert(utf8::ByteOffset(next, at), cp);
        ++at;
        ++count;
        changed = true;
    }
    if (!changed) return;
    text_ = std::move(next);
    caret_ = static_cast<int>(at);
    Changed();
}

void InputField::Update() {
    if (!focused_) return;
    RequestFrame();  // the caret blinks
    // A field that stops being interactable ends its edit here, and this frame's typed text is not
    // taken.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Runs before the Return and Escape checks, so text typed in the same frame is part of what
    // onEndEdit receives.
    if (!Input::inputString().empty()) Insert(Input::inputString());
    const size_t count = utf8::CodePointCount(text_);
    if (Input::GetKeyRepeat(KeyCode::Backspace) && caret_ > 0) {
        const size_t from = utf8::ByteOffset(text_, static_cast<size_t>(caret_ - 1));
        text_.erase(from, utf8::ByteOffset(text_, static_cast<size_t>(caret_)) - from);
        --caret_;
        Changed();
    }
    if (Input::GetKeyRepeat(KeyCode::Delete) && static_cast<size_t>(caret_) < count) {
        const size_t from = utf8::ByteOffset(text_, static_cast<size_t>(caret_));
        text_.erase(from, utf8::ByteOffset(text_, static_cast<size_t>(caret_ + 1)) - from);
        Changed();
    }
    if (Input::GetKeyRepeat(KeyCode::Left) && caret_ > 0) --caret_;
    if (Input::GetKeyRepeat(KeyCode::Right) && static_cast<size_t>(caret_) < utf8::CodePointCount(text_)) ++caret_;
    UpdateLabel();
    RequestFrame();  // the caret blinks
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Input::UseKey(KeyCode::Escape);
        DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

void InputField::OnDisable() { DeactivateInputField(); }

// Gives up the shared focus without raising onEndEdit, unlike OnDisable.
void InputField::OnDestroy() {
    if (g_focused.get() == this) g_focused = nullptr;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        std::string shown;
        if (contentType == ContentType::Pin) {
            // One asterisk per code point keeps caret_ valid as an index into the masked text.
            for (size_t i = 0, n = utf8::CodePointCount(text_); i < n; ++i) shown += "*";
        } else {
            shown = text_;
        }
        int caret = caret_;
        const std::string& composing = Input::compositionString();
        // Composing text is shown at the caret but never enters text_; it arrives through
        // inputString once committed. With the caret at 2 and the composing cursor at 1, the
        // label's caret is drawn at 3.
        if (focused_ && !composing.empty() && contentType == ContentType::Standard) {
            shown.insert(utf8::ByteOffset(shown, static_cast<size_t>(caret_)), composing);
            caret += std::clamp(Input::compositionCursor(), 0, static_cast<int>(utf8::CodePointCount(composing)));
        }
        label->richText = false;  // what the player types is never markup
        label->text = std::move(shown);
        label->caretIndex = caretVisible() ? caret : -1;
    }
    // The hint goes away on focus, even while the text is still empty.
    if (Text* hint = placeholder.get()) hint->enabled(text_.empty() && !focused_);
}

}  // namespace engine::ui
