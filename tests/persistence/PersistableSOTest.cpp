/*
 * Checks a component that writes each listed asset to its own numbered file as a plain string
 * record when disabled, and reads the files back when enabled. Add builds the component over the
 * two fixture assets. The tests then compare file bytes with StringRecord::Write of the asset's
 * JSON, or change memory between a save and a load to see what the load restores.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/core/GameObject.h"
#include "persistence/PersistableSO.h"
#include "persistence/SaveFile.h"
#include "persistence/StringRecord.h"

namespace {

using Quarn::Utils::PersistantSave::PersistableSO;
using Quarn::Utils::PersistantSave::SaveFileError;
using Quarn::Utils::PersistantSave::StringRecord;

class PersistableSOTest : public test::PersistenceTest {
protected:
    PersistableSO* Add() {
        // The batch lives until Add returns, so the name and the list are filled in before the
        // component wakes and looks for its files.
        engine::AwakeBatch batch;
        auto* component = engine::GameObject::Create("Persister")->AddComponent<PersistableSO>();
        component->persisterName = "assets";
        component->objectsToPersist = {&progress, &flags};
        return component;
    }
    test::Progress progress;
    test::Flags flags;
};

TEST_F(PersistableSOTest, FirstRunLoadsNothingAndDisablingWritesOnePlainFilePerAsset) {
    progress._diamonds = 4;
    PersistableSO* component = Add();
    EXPECT_EQ(progress._diamonds, 4);
    component->enabled(false);
    EXPECT_EQ(component->FilePath(1), (root / "assets_1.pso").string());
    EXPECT_EQ(test::ReadAll(root / "assets_0.pso"), StringRecord::Write(progress.ToJson()));
    EXPECT_EQ(test::ReadAll(root / "assets_1.pso"), StringRecord::Write(flags.ToJson()));

    progress._diamonds = 0;
    component->enabled(true);
    EXPECT_EQ(progress._diamonds, 4);
}

TEST_F(PersistableSOTest, AShorterRewriteReadsBackAsTheShorterJson) {
    progress.note = std::string(300, 'x');
    PersistableSO* component = Add();
    component->Save();
    progress.note = "short";
    component->Save();
    EXPECT_EQ(test::ReadAll(root / "assets_0.pso"), StringRecord::Write(progress.ToJson()));
    // Clearing the note first means "short" can only come from the file, with nothing left of the
    // 300 characters.
    progress.note.clear();
    component->Load();
    EXPECT_EQ(progress.note, "short");
}

TEST_F(PersistableSOTest, AnUnreadableFileEndsTheLoadAtThatAsset) {
    PersistableSO* component = Add();
    test::WriteAll(root / "assets_0.pso", "garbage");
    // This second file is valid and would turn music on, so music staying false shows that the
    // exception at index 0 stops the load before index 1.
    test::WriteAll(root / "assets_1.pso", StringRecord::Write(R"({"music":true})"));
    EXPECT_THROW(component->Load(), SaveFileError);
    EXPECT_FALSE(flags.music);
}

}  // namespace
