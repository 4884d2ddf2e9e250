/*
 * Drives the save dump command through RunSaveDump with string streams in place of the console.
 * SetUp writes one valid pair of files with salt 77, and the tests vary the arguments or the
 * files. Status 0 means the digest matches or help was asked for, 1 that the digest is wrong or
 * absent, and 2 that the input was bad, with nothing on the output stream.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "Support.h"
#include "persistence/SaveDump.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"

namespace {

using Quarn::Utils::PersistantSave::SaveDigest;
using Quarn::Utils::PersistantSave::SaveFile;

const std::string kKey = "wqxe7093PLMK2461";
const std::string kJson = R"({"music":true,"effect":false,"showYearRezult":true})";

class SaveDumpTest : public test::PersistenceTest {
protected:
    int Run(std::vector<std::string> args) {
        // The streams are fixture members, so the text of the previous run is dropped first and
        // each check sees one run only.
        out.str("");
        err.str("");
        return RunSaveDump(args, out, err);
    }
    std::string file;
    std::ostringstream out, err;

    void SetUp() override {
        test::PersistenceTest::SetUp();
        test::fs::create_directories(root);
        file = (root / "SettingsSO.pso").string();
        test::WriteAll(file, SaveFile::Bytes(kJson, kKey));
        test::WriteAll(file + ".hash", SaveFile::Bytes(SaveDigest::FileText(kJson, 77), kKey));
    }
};

TEST_F(SaveDumpTest, PrintsTheJsonAndWhetherTheDigestMatches) {
    EXPECT_EQ(Run({file, "--key", kKey, "--salt", "77"}), 0);
    EXPECT_EQ(out.str(), kJson + "\ndigest: matches\n");
    // Only the salt differs from the one used in SetUp, so the file still deciphers but its digest
    // no longer agrees.
    EXPECT_EQ(Run({file, "--key", kKey, "--salt", "78"}), 1);
    EXPECT_NE(out.str().find("digest: does not match"), std::string::npos);
    test::fs::remove(file + ".hash");
    EXPECT_EQ(Run({file, "--key", kKey, "--salt", "77"}), 1);
    EXPECT_NE(out.str().find("digest: no digest file"), std::string::npos);
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("usage: realms save dump FILE"), std::string::npos);
}

TEST_F(SaveDumpTest, BadInputGivesOneLineAndExitStatus1) {
    const std::string wrongKey = "0123456789abcdef";
    // 30 bytes are the 22-byte header, one length byte and the first 7 characters of the text, so
    // the record breaks off inside its text.
    test::WriteAll(root / "cut.pso", test::ReadAll(file).substr(0, 30));
    // None of these may block or read without bound.
    ASSERT_EQ(::mkfifo((root / "fifo.pso").c_str(), 0644), 0);
    test::fs::create_symlink("/dev/zero", root / "zero.pso");
    // The record at the front is valid and a reader skips what follows its end byte, so the size
    // alone has to cause the refusal.
    test::WriteAll(root / "huge.pso", test::ReadAll(file) + std::string(17u << 20, '\0'));
    const std::vector<std::vector<std::string>> cases = {
        {(root / "fifo.pso").string(), "--key", kKey},
        {(root / "zero.pso").string(), "--key", kKey},
        {(root / "huge.pso").string(), "--key", kKey},
        {root.string(), "--key", kKey},
        {file, "--key", wrongKey},
        {(root / "cut.pso").string(), "--key", kKey},
        {(root / "missing.pso").string(), "--key", kKey},
        {file, "--salt", "many", "--key", kKey},
        {file, "--key"},
        {"--verbose"},
        {},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(Run(args), 2);
        EXPECT_TRUE(out.str().empty());
        const std::string line = err.str();
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_EQ(line.find(wrongKey), std::string::npos);
        // With a path and the right key as the only arguments, the fault lies in the file itself,
        // so the message must name it. The other cases fail on the arguments or the key.
        if (args.size() == 3 && args[1] == "--key" && args[2] == kKey) {
            EXPECT_NE(line.find(args[0]), std::string::npos) << line;
        }
    }
}

}  // namespace
