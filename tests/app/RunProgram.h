#pragma once
// Runs the built `realms` program as a player would, and collects what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct Outcome {
    int code = -1;
    std::string output;  // stdout and stderr together
};

// `prefix` goes before the program on the shell line: a `cd` or an `env -u`.
inline Outcome Realms(const std::string& args, const std::string& prefix = "") {
    Outcome run;
    const std::string cmd = prefix + " " + std::string(REALMS_BINARY) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 512> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) run.output.append(buf.data(), n);
    const int status = ::pclose(p);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace test
