#pragma once
// The script language of `realms play --headless --script FILE`, one step a line ('#' starts a
// comment, blank lines are skipped). Names are object names or paths (SceneQuery.h); positions
// and distances are reference pixels (the 1080 x 1920 layout).
//
//   tap NAME-OR-PATH           taps the centre of that active, interactable object
//   tapat X Y                  taps at a point
//   drag NAME DX DY            drags from that object's centre by DX, DY
//   slider NAME VALUE          sets that slider, as the player's finger would
//   key NAME                   presses and releases a key (Escape, Return, Back, Space, A, 1...)
//   text STRING                types the rest of the line
//   frames N                   plays N frames (1/60 s each)
//   seconds S                  plays S seconds of game time
//   wait-scene NAME [T]        plays until that scene is open and loaded (T s, default 10)
//   expect-text NAME TEXT      checks the text that object shows (the rest of the line)
//   wheel NAME DY              turns the mouse wheel DY notches over that object (up: > 0)
//   expect-active NAME on|off  checks whether that object is active
//   clock +SECONDS             moves the UTC clock of the chest timers on
//   restart                    quits as a quit does and launches again on the same data
//   kill                       ends as a crash does (nothing saved on the way out) and
//                              launches again on the same data
//   shot FILE                  writes the screen as a PNG
//   tree                       prints every object of the open scenes (SceneQuery.h)
//   quit                       quits (what the end of the script does too)
//
// Every input step is followed by one frame, so the game sees it. A step that cannot be done
// (no such object, an object inactive, not interactable or covered by another, an expectation
// that fails, a scene not reached in time, a file that cannot be written) throws ScriptError.

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class HeadlessGame;

struct ScriptStep {
    int line = 0;                   // 1-based
    std::string verb;               // "tap"
    std::vector<std::string> args;  // the words after the verb
    std::string rest;               // everything after the verb, trimmed (text, expect-text)
};

// A step that could not be done, with the script line it stands on.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& reason) : std::runtime_error(reason), line(line) {}
    int line;
};

// Reads a script; throws ScriptError on an unknown step or a step with wrong arguments.
std::vector<ScriptStep> ParseScript(std::string_view text);

// Carries out steps on a running game; the tests drive the game through it too.
class ScriptRunner {
public:
    // `out` receives what `tree` prints.
    ScriptRunner(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {}

    // Runs one step; throws ScriptError when it cannot be done. After `quit` (or once the game
    // quit by itself) done() is true and further steps are not run.
    void Run(const ScriptStep& step);
    // Parses and runs every step of `text`, stopping at the first that cannot be done.
    void RunAll(std::string_view text);

    bool done() const { return done_; }

private:
    void Input(const std::function<void()>& feed);
    void Frames(int64_t n);
    void Fail(const std::string& reason) const;

    HeadlessGame& game_;
    std::ostream& out_;
    const ScriptStep* step_ = nullptr;
    bool done_ = false;
};

}  // namespace app
