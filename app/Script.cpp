/*
 * Reads a script into steps and plays them on a HeadlessGame. ParseScript checks the verb and the
 * word count of all lines before anything runs; numbers, keys and object names are judged when Run
 * comes to their step. Run acts through the event system, the input queue or the game itself, and
 * lets game time pass through Frames and Input. Whatever goes wrong is thrown as a ScriptError
 * with the step's line. Once the game or the script has quit, done_ stays set and later steps do
 * nothing.
 */
#include "app/Script.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <sstream>

#include "app/HeadlessGame.h"
#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/platform/FloatChars.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "progression/records/UtcClock.h"
#include "startup/SceneLoader.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::KeyCode;

// Both bounds are inclusive and count the words after the verb. The usage text is what the error
// shows when the count is outside them.
struct Arity {
    size_t min, max;
    const char* usage;
};

// Each step with how many words it takes (text and expect-text take the rest of the line).
const std::map<std::string, Arity, std::less<>>& Steps() {
    // A verb added here needs a branch in ScriptRunner::Run as well: Run has no final else, so a
    // verb without a branch would pass and do nothing.
    static const std::map<std::string, Arity, std::less<>> steps = {
        {"tap", {1, 1, "tap NAME-OR-PATH"}},
        {"tapat", {2, 2, "tapat X Y"}},
        {"drag", {3, 3, "drag NAME DX DY"}},
        {"slider", {2, 2, "slider NAME VALUE"}},
        {"key", {1, 1, "key NAME"}},
        {"text", {1, SIZE_MAX, "text STRING"}},
        {"frames", {1, 1, "frames N"}},
        {"seconds", {1, 1, "seconds S"}},
        {"wait-scene", {1, 2, "wait-scene NAME [TIMEOUT-S]"}},
        {"expect-text", {1, SIZE_MAX, "expect-text NAME TEXT"}},
        {"wheel", {2, 2, "wheel NAME DY"}},
        {"expect-active", {2, 2, "expect-active NAME on|off"}},
        {"clock", {1, 1, "clock +SECONDS"}},
        {"restart", {0, 0, "restart"}},
        {"kill", {0, 0, "kill"}},
        {"shot", {1, 1, "shot FILE"}},
        {"tree", {0, 0, "tree"}},
        {"quit", {0, 0, "quit"}},
    };
    return steps;
}

// Key names are matched exactly, capitals included. Several names may lead to one key, as Enter
// and Return do.
const std::map<std::string, KeyCode, std::less<>>& Keys() {
    static const std::map<std::string, KeyCode, std::less<>> keys = [] {
        std::map<std::string, KeyCode, std::less<>> k = {
            {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return}, {"Enter", KeyCode::Return},
            {"Back", KeyCode::AndroidBack}, {"Space", KeyCode::Space}, {"Backspace", KeyCode::Backspace},
            {"Delete", KeyCode::Delete}, {"Tab", KeyCode::Tab}, {"BackQuote", KeyCode::BackQuote},
            {"Left", KeyCode::Left}, {"Right", KeyCode::Right}, {"Up", KeyCode::Up}, {"Down", KeyCode::Down},
        };
        // Counts on the letters, and below them the digits, following one another in KeyCode: "C"
        // becomes KeyCode::A + 2 and "7" becomes KeyCode::Alpha0 + 7.
        for (char c = 'A'; c <= 'Z'; ++c)
            k[std::string(1, c)] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        for (char c = '0'; c <= '9'; ++c)
            k[std::string(1, c)] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        return k;
    }();
    return keys;
}

// Taking off '\r' lets scripts with Windows line ends work. A string of blanks gives an empty one.
std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

// The whole word has to be a number: "5s" is refused because the parse ends before the 's'. A
// leading '+' is stepped over first, so "+5" gives 5. Infinity and NaN are refused too, since the
// callers go on to convert the value to an integer or a coordinate.
double Number(const ScriptStep& step, const std::string& word, const char* what) {
    double v = 0;
    const char* first = word.data();
    if (!word.empty() && word[0] == '+') ++first;
    auto [end, ec] = engine::FromChars(first, word.data() + word.size(), v);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v))
        throw ScriptError(step.line, std::string(what) + " must be a number, got '" + word + "'");
    return v;
}

// The longest a script may run or move the clock in one step. Beyond these a number no longer
// fits the frame counter or the clock (a double of 1e19 does not convert to a frame count), and
// no test of the game needs anything near them.
constexpr double kMaxStepFrames = 100'000'000;  // about 19 days of play at 60 frames a second
// 100 * 366 * 86,400 = 3,162,240,000 s, more than 32 bits hold, so the clock step converts to
// int64_t.
constexpr double kMaxClockSeconds = 100.0 * 366 * 24 * 3600;  // a century

// Checks the upper bound and hands the value back unchanged; a caller that minds negative numbers
// tests for them itself. The message shows the limit without its fraction.
double AtMost(const ScriptStep& step, double value, double max, const std::string& word, const char* what) {
    if (value > max)
        throw ScriptError(step.line, std::string(what) + " must be at most " + std::to_string(static_cast<int64_t>(max)) +
                                         ", got '" + word + "'");
    return value;
}

// True when one object is the other or stands anywhere above it; siblings are not related. A tap
// meant for a button may land on its label, and one meant for the label may be taken by the
// button, so both directions count.
bool Related(const GameObject* a, const GameObject* b) {
    for (const GameObject* g = a; g; g = g->parent())
        if (g == b) return true;
    for (const GameObject* g = b; g; g = g->parent())
        if (g == a) return true;
    return false;
}

float ScaleOf(const GameObject* go) {
    const auto* canvas = engine::ui::Canvas::RootOf(go);
    return canvas ? canvas->ScaleFactor() : engine::ui::Canvas::DefaultScaleFactor();
}

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "none";
}

}  // namespace

// Steps come back in the order of the text, with their line numbers in the file: blank and comment
// lines are counted although they give no step. The first bad line throws, and no steps are
// returned.
std::vector<ScriptStep> ParseScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    int line = 0;
    size_t at = 0;
    while (at <= text.size()) {
        // Without a further '\n' find gives npos, and min turns that into the end of the text, so
        // a last line without a line end is read too.
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view raw = text.substr(at, end - at);
        // Moved on before the `continue` below, which would otherwise read the same line for ever.
        at = end + 1;
        ++line;
        // '#' starts a comment, except inside the text a step types or expects.
        std::string body = Trim(raw);
        if (body.empty() || body[0] == '#') continue;
        ScriptStep step;
        step.line = line;
        const size_t space = body.find_first_of(" \t");
        step.verb = body.substr(0, space);
        step.rest = space == std::string::npos ? "" : Trim(body.substr(space));
        const bool takesText = step.verb == "text" || step.verb == "expect-text";
        if (!takesText) {
            // The '#' needs no blank before it: "tap Menu#2" taps "Menu".
            const size_t hash = step.rest.find('#');
            if (hash != std::string::npos) step.rest = Trim(step.rest.substr(0, hash));
        }
        // The words are split from `rest` after the comment is cut, so a comment does not count
        // towards the arity. For `text` they serve the count alone; what is typed is `rest`, with
        // its inner blanks as written.
        std::istringstream words(step.rest);
        for (std::string w; words >> w;) step.args.push_back(w);
        const auto it = Steps().find(step.verb);
        if (it == Steps().end()) throw ScriptError(line, "unknown step '" + step.verb + "'");
        if (step.args.size() < it->second.min || step.args.size() > it->second.max)
            throw ScriptError(line, std::string("usage: ") + it->second.usage);
        // "expect-text Title Hello  World" leaves "Title" in args[0] and "Hello  World", both
        // blanks kept, in `rest`. This follows the arity check, which counts the name as a word.
        if (step.verb == "expect-text") {
            // The name, then the expected text as written (it may be empty).
            const size_t gap = step.rest.find_first_of(" \t");
            step.rest = gap == std::string::npos ? "" : Trim(step.rest.substr(gap));
        }
        steps.push_back(std::move(step));
        if (end == text.size()) break;
    }
    return steps;
}

// Does not return. Run relies on that: after `if (!go) Fail(...)` it uses `go` without another
// test. Outside a step the line is given as 0.
void ScriptRunner::Fail(const std::string& reason) const { throw ScriptError(step_ ? step_->line : 0, reason); }

// Ends early when the game asks to quit, which is not an error in itself; the rest of the count is
// dropped.
void ScriptRunner::Frames(int64_t n) {
    for (int64_t i = 0; i < n && !done_; ++i)
        if (!game_.Frame()) done_ = true;
}

// Plays one frame with `feed` as its input. Steps that have already acted through the event system
// pass an empty function, to give the game a frame to respond.
void ScriptRunner::Input(const std::function<void()>& feed) {
    if (!game_.Frame(feed)) done_ = true;
}

// The text is parsed whole before the first step runs, so a mistake on the last line keeps the
// first from being played.
void ScriptRunner::RunAll(std::string_view text) {
    for (const ScriptStep& step : ParseScript(text)) {
        if (done_) break;
        Run(step);
    }
}

// The step must outlive the call, as step_ points at it for Fail. A step that fails throws out of
// here and leaves undone what it had still to do.
void ScriptRunner::Run(const ScriptStep& step) {
    if (done_) return;
    step_ = &step;
    const std::string& verb = step.verb;
    const auto& a = step.args;

    // An object the player can reach: active, and usable when `usable`.
    auto reachable = [&](const std::string& name, bool usable) -> GameObject* {
        // Inactive objects are searched too, so that the failure can say "is not active" instead
        // of claiming that there is no such object.
        GameObject* go = FindObject(name, true);
        if (!go) Fail("no object '" + name + "' in the open scenes (" + ActiveSceneName() + ")");
        if (!go->activeInHierarchy()) Fail("'" + PathOf(go) + "' is not active");
        if (usable && !Interactable(go)) Fail("'" + PathOf(go) + "' is not interactable");
        return go;
    };
    auto centre = [&](GameObject* go) -> Vec2 {
        const auto* rt = engine::ui::RectTransform::Of(go);
        if (!rt) Fail("'" + PathOf(go) + "' has no rect on the screen");
        const engine::Rect r = rt->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    };

    if (verb == "tap") {
        GameObject* go = reachable(a[0], true);
        // The tap may destroy the object, as when a button closes its own menu. Hence `target` is
        // tested again after the tap, and the check for a covering object is left out when it has
        // gone.
        engine::Ref<GameObject> target = go;
        GameObject* hit = engine::ui::EventSystem::Tap(go);
        if (!hit) Fail("nothing takes a tap at '" + PathOf(go) + "'");
        // Found out from what took the tap, so the covering object has already had it when the
        // step fails.
        if (target && !Related(hit, target.get())) Fail("'" + PathOf(target.get()) + "' is covered by '" + PathOf(hit) + "'");
        Input({});
    } else if (verb == "tapat") {
        const Vec2 p{static_cast<float>(Number(step, a[0], "X")), static_cast<float>(Number(step, a[1], "Y"))};
        if (!engine::ui::EventSystem::Tap(p)) Fail("nothing takes a tap at " + a[0] + " " + a[1]);
        Input({});
    } else if (verb == "drag") {
        GameObject* go = reachable(a[0], true);
        // Both numbers are read before the drag begins, so a bad one fails the step with nothing
        // moved. From a centre at (270, 480), "drag NAME 0 -200" ends at (270, 280).
        const Vec2 d{static_cast<float>(Number(step, a[1], "DX")), static_cast<float>(Number(step, a[2], "DY"))};
        const Vec2 from = centre(go);
        engine::ui::EventSystem::Drag(from, from + d);
        Input({});
    } else if (verb == "slider") {
        GameObject* go = reachable(a[0], true);
        auto* slider = go->GetComponent<engine::ui::Slider>();
        if (!slider) Fail("'" + PathOf(go) + "' is not a slider");
        // The value is set on the component itself, without a pointer, but `reachable` has still
        // required a slider that the player could use.
        slider->value(static_cast<float>(Number(step, a[1], "VALUE")));
        Input({});
    } else if (verb == "key") {
        const auto it = Keys().find(a[0]);
        if (it == Keys().end()) Fail("unknown key '" + a[0] + "'");
        const KeyCode key = it->second;
        // Down and up go into separate frames, so the game sees the key held for one; the step
        // therefore takes two frames.
        Input([key] { engine::ui::Input::KeyDown(key); });
        Input([key] { engine::ui::Input::KeyUp(key); });
    } else if (verb == "text") {
        const std::string typed = step.rest;
        Input([typed] { engine::ui::Input::TextInput(typed); });
    } else if (verb == "frames") {
        const double n = Number(step, a[0], "N");
        // The sign and the fraction are tested on the double, before the conversion to a frame
        // count would drop the fraction.
        if (n < 0 || n != std::floor(n)) Fail("N must be a whole number of frames, got '" + a[0] + "'");
        Frames(static_cast<int64_t>(AtMost(step, n, kMaxStepFrames, a[0], "N")));
    } else if (verb == "seconds") {
        const double s = Number(step, a[0], "S");
        if (s < 0) Fail("S must not be negative, got '" + a[0] + "'");
        // Called for its check alone. The limit is the frame limit in seconds, about 1,666,666.
        AtMost(step, s, kMaxStepFrames * HeadlessGame::kFrame, a[0], "S");
        // Part of a frame counts as a whole one: 0.02 s is 1.2 frames and plays 2. Taking off 1e-6
        // keeps a rounding error just above a whole number from costing another frame; 0.5 s plays
        // 30.
        Frames(static_cast<int64_t>(std::ceil(s / HeadlessGame::kFrame - 1e-6)));
    } else if (verb == "wait-scene") {
        const double timeout = a.size() > 1 ? AtMost(step, Number(step, a[1], "TIMEOUT-S"), kMaxStepFrames * HeadlessGame::kFrame,
                                                     a[1], "TIMEOUT-S")
                                            : 10.0;
        // The default of 10 s gives 600 frames. The timeout is game time, counted in frames.
        const auto limit = static_cast<int64_t>(std::ceil(timeout / HeadlessGame::kFrame));
        auto reached = [&] {
            const bool loading = engine::SceneManager::IsLoading() || (SceneLoader::instance && SceneLoader::instance->loading());
            return ActiveSceneName() == a[0] && !loading;
        };
        // The scene is tested before each frame, so one that is already open costs none, and once
        // more after the last frame allowed. When the game has quit no frame can bring the scene,
        // so the step fails at once.
        for (int64_t i = 0; !reached(); ++i) {
            if (i >= limit || done_)
                Fail("scene '" + a[0] + "' not reached within " + (a.size() > 1 ? a[1] : "10") + " s (open: " + ActiveSceneName() + ")");
            Frames(1);
        }
    } else if (verb == "expect-text") {
        // Searched without `reachable`: the text of an inactive object can be checked too.
        GameObject* go = FindObject(a[0], true);
        if (!go) Fail("no object '" + a[0] + "' in the open scenes (" + ActiveSceneName() + ")");
        std::string shown;
        if (!ShownText(go, shown)) Fail("'" + PathOf(go) + "' shows no text");
        if (shown != step.rest) Fail("'" + PathOf(go) + "' shows \"" + shown + "\", expected \"" + step.rest + "\"");
    } else if (verb == "wheel") {
        // The object has to be active but not interactable, since what scrolls need not be a
        // control.
        GameObject* go = reachable(a[0], false);
        const float dy = static_cast<float>(Number(step, a[1], "DY"));
        // The wheel position is the centre times the canvas scale: (270, 480) at scale 2 becomes
        // (540, 960). Drag passes its centre unscaled.
        const Vec2 at = centre(go) * ScaleOf(go);
        Input([dy, at] { engine::ui::Input::MouseWheel({0, dy}, at); });
    } else if (verb == "expect-active") {
        if (a[1] != "on" && a[1] != "off") Fail("expect-active takes on or off, got '" + a[1] + "'");
        GameObject* go = FindObject(a[0], true);
        if (!go) Fail("no object '" + a[0] + "' in the open scenes (" + ActiveSceneName() + ")");
        const bool want = a[1] == "on";
        // An object that is on under an inactive parent counts as off here.
        if (go->activeInHierarchy() != want)
            Fail("'" + PathOf(go) + "' is " + (want ? "not active" : "active") + ", expected " + a[1]);
    } else if (verb == "clock") {
        if (a[0].empty() || a[0][0] != '+') Fail("clock moves forward only: clock +SECONDS");
        const double s = AtMost(step, Number(step, a[0], "SECONDS"), kMaxClockSeconds, a[0], "SECONDS");
        // The clock is pinned where it stands, then moved; it stays pinned across restarts.
        progression::UtcClock::Set(progression::UtcClock::Now());
        // The conversion drops a fraction: "+90.7" moves the clock by 90 s.
        progression::UtcClock::Advance(std::chrono::seconds(static_cast<int64_t>(s)));
    } else if (verb == "restart") {
        std::string error;
        if (!game_.Restart(error)) Fail("restart failed: " + error);
    } else if (verb == "kill") {
        std::string error;
        if (!game_.Kill(error)) Fail("kill failed: " + error);
    } else if (verb == "shot") {
        std::string error;
        // Captures the frame as it stands; the step plays none itself.
        if (!game_.Capture(a[0], error)) Fail(error);
    } else if (verb == "tree") {
        PrintTree(out_);
        // Flushed so that the tree is out before a later step can write a failure to the other
        // stream.
        out_.flush();
    } else if (verb == "quit") {
        // Marks the run as done and leaves the game running; whoever owns the game ends it, as
        // RunHeadlessPlay does with End.
        done_ = true;
    }
    // A step can make the game ask to quit, as a tap on a quit button does. The step itself still
    // passes, and those after it are skipped.
    if (game_.quitAsked()) done_ = true;
    // Cleared so that it does not go on pointing at a step that the caller may free.
    step_ = nullptr;
}

}  // namespace app
