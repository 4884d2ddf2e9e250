// Runs that cannot do what they were asked end with one line saying why and a non-zero exit,
// never with a silent success: a picture that cannot be written, a script that is a folder, a
// data folder that cannot hold saves, and script steps too large to count or to move the clock.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/Support.h"

namespace {

using test::Lines;
using test::Realms;
using test::Scratch;

TEST(FailureExit, EachFailureIsOneLineAndANonZeroExit) {
    struct Case {
        const char* name;
        std::string args;    // "{dir}" is the scratch folder, "{data}" a fresh data folder in it
        std::string script;  // written to {dir}/run.txt when not empty, and passed as --script
        std::string says;    // the line that must appear exactly once on the error stream
    };
    const Case cases[] = {
        {"shot to a full disk", "shot Title --out /dev/full --size 54x96 --frames 1 --data-dir {data}", "", "/dev/full"},
        {"play to a full disk", "play --headless --size 54x96 --frames 2 --out /dev/full --data-dir {data}", "", "/dev/full"},
        {"a folder as the script", "play --headless --size 54x96 --data-dir {data} --script {dir}", "", "is a folder, not a file"},
        {"/dev/null as the data folder", "play --headless --frames 1 --data-dir /dev/null", "", "--data-dir: /dev/null is not a folder"},
        {"a plain file as the data folder", "play --headless --frames 1 --data-dir {dir}/stdout.txt", "", "is not a folder"},
        {"/proc/self as the data folder", "play --headless --frames 1 --data-dir /proc/self", "", "--data-dir: /proc/self cannot be written"},
        {"too many frames", "play --headless --size 54x96 --data-dir {data}", "frames 1e19\n", "N must be at most 100000000"},
        {"too many seconds", "play --headless --size 54x96 --data-dir {data}", "seconds 1e300\n", "S must be at most"},
        {"too long a clock move", "play --headless --size 54x96 --data-dir {data}", "clock +1e18\n", "SECONDS must be at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch dir;
        std::string args = c.args;
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"{data}", (dir / "data").string()},
                                       std::pair<std::string, std::string>{"{dir}", dir.path().string()}})
            for (size_t at; (at = args.find(from)) != std::string::npos;) args.replace(at, from.size(), to);
        if (!c.script.empty()) args += " --script " + dir.Write("run.txt", c.script);
        const auto run = Realms(dir, args);
        EXPECT_NE(run.code, 0) << run.err;
        int saying = 0;
        for (const std::string& line : Lines(run.err)) saying += line.find(c.says) != std::string::npos;
        EXPECT_EQ(saying, 1) << run.err;
    }
}

}  // namespace
