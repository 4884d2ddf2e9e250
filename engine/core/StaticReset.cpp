/*
 * Keeps one process-wide list of named reset functions and runs them on demand. Constructing a
 * StaticReset only appends an entry to that list, so the object itself holds nothing. Full and
 * relaunch resets share one runner, which sorts the entries, leaves out the platform stage for a
 * relaunch, and then makes the calls.
 */
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
    StaticReset::Stage stage;
};

// Function-local, so registrations made while other files initialise their statics find it.
std::vector<Entry>& List() {
    static std::vector<Entry> list;
    return list;
}

std::vector<const Entry*> Ordered() {
    std::vector<const Entry*> out;
    for (const Entry& e : List()) out.push_back(&e);
    // Sorts pointers, so the list itself stays in registration order; entries equal in stage and
    // name also run in that order.
    std::stable_sort(out.begin(), out.end(), [](const Entry* a, const Entry* b) {
        if (a->stage != b->stage) return a->stage < b->stage;
        return a->name < b->name;
    });
    return out;
}

void Run(bool keepPlatform) {
    // Taken first: a reset may register (a function-local static created late).
    const auto order = Ordered();
    // Holds copies of the functions, because a reset that registers can make the list reallocate
    // and leave the pointers in order dangling.
    std::vector<std::function<void()>> calls;
    for (const Entry* e : order)
        if (!(keepPlatform && e->stage == StaticReset::Stage::Platform)) calls.push_back(e->reset);
    for (auto& call : calls) call();
}

}  // namespace

StaticReset::StaticReset(std::string name, std::function<void()> reset, Stage stage) {
    Add(std::move(name), std::move(reset), stage);
}

void StaticReset::Add(std::string name, std::function<void()> reset, Stage stage) {
    List().push_back({std::move(name), std::move(reset), stage});
}

void StaticReset::All() { Run(false); }
void StaticReset::Relaunch() { Run(true); }

std::vector<std::string> StaticReset::Names() {
    std::vector<std::string> out;
    for (const Entry* e : Ordered()) out.push_back(e->name);
    return out;
}

}  // namespace engine
