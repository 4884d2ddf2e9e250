#pragma once
// Running the built program on a scratch data folder, with its output kept apart.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {

namespace fs = std::filesystem;

// A folder of its own per test, removed afterwards.
class Scratch {
public:
    Scratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("realms-app-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return (path_ / name).string();
    }

private:
    fs::path path_;
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The shipped assets, from REALMS_ASSETS when the test runner sets it, else the source tree's
// (named at build time, never found from the working folder). Set for this process too, so
// that in-process games read the same files.
inline std::string AssetsFolder() {
    const char* env = std::getenv("REALMS_ASSETS");
    if (env && *env) return env;
    ::setenv("REALMS_ASSETS", REALMS_SOURCE_ASSETS, 1);
    return REALMS_SOURCE_ASSETS;
}

struct Run {
    int code = -1;
    std::string out, err;
};

// Runs `realms ARGS` from the scratch folder's parent's root ("/"), so that nothing depends
// on the working folder.
inline Run Realms(const Scratch& dir, const std::string& args) {
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    const std::string cmd = "cd / && REALMS_ASSETS='" + AssetsFolder() + "' " + std::string(REALMS_BINARY) + " " + args +
                            " >" + out.string() + " 2>" + err.string();
    const int status = std::system(cmd.c_str());
    Run r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

}  // namespace test
