// Driving animation parameters from scene callback lists.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "tests/engine/core/Recorder.h"
#include "tools/SetAnimatorParam.h"

using Quarn::Utils::Components::SetAnimatorParam;
using engine::GameObject;
using engine::ui::Animator;

namespace {

// The engine fixture is needed because the cases build real objects with an Animator on them.
class SetAnimatorParamTest : public test::EngineTest {};

TEST_F(SetAnimatorParamTest, SetsTheNamedIntAndBoolParameters) {
    GameObject* host = GameObject::Create("Chest");
    auto* animator = host->AddComponent<Animator>();
    animator->AddParameter("Level", Animator::ParamType::Int);
    animator->AddParameter("Open", Animator::ParamType::Bool);

    // The animator of the same object is picked up when none is set.
    auto* level = host->AddComponent<SetAnimatorParam>();
    level->paramName = "Level";
    // The argument's type selects the overload: 3 sets an int parameter, true and false set a bool
    // one.
    level->SetParam(3);
    EXPECT_EQ(animator->GetInteger("Level"), 3);

    GameObject* other = GameObject::Create("Button");
    auto* open = other->AddComponent<SetAnimatorParam>();
    open->paramName = "Open";
    // "Button" has no animator of its own, so this one, on another object, must be set by hand.
    open->animator = animator;
    open->SetParam(true);
    EXPECT_TRUE(animator->GetBool("Open"));
    open->SetParam(false);
    EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(SetAnimatorParamTest, WithoutAnAnimatorLogsAnError) {
    int errors = 0;
    engine::Debug::E_LogMessage.Add(&errors, [&](const std::string&, const std::string&, engine::LogType t) {
        // Only entries of type Error are counted, so other log lines do not matter. The expected 1
        // also covers AddComponent, which must not report the missing animator a second time.
        errors += t == engine::LogType::Error;
    });
    auto* p = GameObject::Create("Lonely")->AddComponent<SetAnimatorParam>();
    p->paramName = "Level";
    p->SetParam(1);
    EXPECT_EQ(errors, 1);
}

}  // namespace
