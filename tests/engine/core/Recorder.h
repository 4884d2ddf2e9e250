#pragma once
// A component that writes every lifecycle call it gets into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/support/GameTest.h"

namespace test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string tagName = "r";
    void Note(const char* what) { Journal().push_back(tagName + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Silences stderr and clears the engine between cases.
class EngineTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Journal().clear();
    }
    // Journal entries that end with the given call.
    static std::vector<std::string> Only(const std::string& call) {
        std::vector<std::string> out;
        for (auto& e : Journal())
            if (e.size() >= call.size() && e.compare(e.size() - call.size(), call.size(), call) == 0) out.push_back(e);
        return out;
    }
};

}  // namespace test
