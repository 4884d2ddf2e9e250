#pragma once
// The base of every test fixture: each case starts and ends with the whole process as a fresh
// program holds it (engine::StaticReset::All: the scenes, every single instance and static
// event, the mission state, the shared data assets, the services, time, input, random, the
// log's listeners), the log echo quiet, and the log lines of the case collected.
//
// Fixtures add what their cases need on top (an empty balance, a pinned clock, test doubles)
// after calling GameTest::SetUp; their TearDown calls GameTest::TearDown last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace test {

class GameTest : public ::testing::Test {
protected:
    struct LogLine {
        engine::LogType type;
        std::string text;
    };

    void SetUp() override {
        engine::StaticReset::All();
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType type) {
            logLines.push_back({type, text});
        });
    }

    void TearDown() override { engine::StaticReset::All(); }

    // Whether a line equal to `line` was logged (of any type).
    bool Logged(const std::string& line) const {
        for (const auto& l : logLines)
            if (l.text == line) return true;
        return false;
    }

    std::vector<LogLine> logLines;
};

}  // namespace test
