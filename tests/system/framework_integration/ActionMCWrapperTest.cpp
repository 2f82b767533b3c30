// The guarded list starter of episodes 2 to 4: when it waits, what guards it, and how it hands parameters.
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "framework_integration/ep02/ActionMCWrapper.h"
#include "framework_integration/ep03/ActionMCWrapper.h"
#include "framework_integration/ep04/ActionMCWrapper.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

using studio_test::MarkStep;

// Sets up two lists for one episode's copy of the framework, with the wrapper as the first step of
// one and pointing at the other. The base class depends on E, so its members need this-> and its
// member templates need the template keyword.
template <class E>
class WrapperWorld : public studio_test::StudioCopyWorld<E> {
public:
    using Wrapper = ActionMCWrapper<E>;
    using List = adventure::FrameworkActionList<E>;

    // The caller's list: the wrapper, then a step that shows whether the caller went on. The started list
    // holds one step that waits 1 s.
    WrapperWorld() {
        started = this->world.template CreateWith<List>("Started");
        inner = this->template Add<MarkStep<E>>(*started);
        inner->hold = 1.0f;
        caller = this->world.template CreateWith<List>("Caller");
        wrapper = this->template Add<Wrapper>(*caller);
        wrapper->actionList = started;
        // A record with this flag off is upgraded on its first run and then stops its own list
        // when it ends. Most tests need the caller to go on, so they start from the newer form.
        wrapper->runInParallel = true;
        after = this->template Add<MarkStep<E>>(*caller);
    }

    // Sets the guard where a scene list's wrapper of this episode reads it.
    void SetSceneGuard(bool value) {
        // The episode's copy decides at compile time where the guard lives. Tests that run for all
        // three copies set it through here, so that they need not know which kind of variable is
        // read.
        if constexpr (Wrapper::kSceneGuardIsGlobal) {
            this->SetGlobalBool(wrapper->VariableID, value);
        } else {
            this->locals->SetBooleanValue(wrapper->VariableID, value);
        }
    }

    List* started = nullptr;
    List* caller = nullptr;
    Wrapper* wrapper = nullptr;
    MarkStep<E>* inner = nullptr;
    MarkStep<E>* after = nullptr;
};

template <class T>
class WrapperTest : public ::testing::Test {};
using LaterCopies = ::testing::Types<adventure::Ep<2>, adventure::Ep<3>, adventure::Ep<4>>;
// Each TYPED_TEST below runs once for each of the three episode copies.
TYPED_TEST_SUITE(WrapperTest, LaterCopies);

// The guard is set to false on purpose: if it were read without waiting, the caller would be held
// and the step after the wrapper would not run.
TYPED_TEST(WrapperTest, WithoutWaitingItStartsTheListAndItsOwnListGoesOn) {
    WrapperWorld<TypeParam> copy;
    copy.SetSceneGuard(false);
    copy.caller->Interact();
    EXPECT_EQ(copy.inner->runs, 1);
    EXPECT_TRUE(copy.started->IsRunning());
    EXPECT_EQ(copy.after->runs, 1) << "the guard is never read: the caller goes on in the same step";
    EXPECT_FALSE(copy.caller->IsRunning());
    EXPECT_TRUE(copy.wrapper->isRunning) << "the flag stays in the record until the next run of the step";
}

// Two conditions must both hold before a waiting wrapper ends: the started list has stopped and
// the guard is true. The first half has the guard true and waits for the list, the second has the
// list finished and waits for the guard.
TYPED_TEST(WrapperTest, WaitingItEndsAtThePollAfterTheListStoppedOnceTheGuardHolds) {
    {
        WrapperWorld<TypeParam> copy;
        copy.wrapper->willWait = true;
        copy.SetSceneGuard(true);
        copy.caller->Interact();
        EXPECT_EQ(copy.after->runs, 0);
        // The started step holds for 1 s, so 0.9 s is just before its end, and 1.2 s in total
        // leaves time for the next poll to notice that the list has stopped.
        copy.world.RunFor(0.9);
        EXPECT_EQ(copy.after->runs, 0) << "the started list still runs";
        copy.world.RunFor(0.3);
        EXPECT_EQ(copy.after->runs, 1);
    }
    WrapperWorld<TypeParam> guarded;
    guarded.wrapper->willWait = true;
    guarded.SetSceneGuard(false);
    guarded.caller->Interact();
    guarded.world.RunFor(2.0);
    EXPECT_FALSE(guarded.started->IsRunning());
    EXPECT_EQ(guarded.after->runs, 0) << "a false guard keeps it waiting after the list has stopped";
    guarded.SetSceneGuard(true);
    // A short run is enough here, since only one more poll is needed once the guard turns true.
    guarded.world.RunFor(0.15);
    EXPECT_EQ(guarded.after->runs, 1);
}

// Each half first sets the kind of variable that must be ignored and then the one that counts. A
// wrapper reading the wrong kind would end during the first wait.
TEST(WrapperGuardTest, EpisodeTwoReadsAGlobalGuardAndTheLaterCopiesALocalOne) {
    {
        WrapperWorld<adventure::Ep<2>> second;
        second.wrapper->willWait = true;
        // Id 2 is written directly and the wrapper's VariableID is left as created, so this test
        // depends on the two being the same.
        second.locals->SetBooleanValue(2, true);
        second.caller->Interact();
        // Longer than the 1 s hold of the started list, so after this only the guard can still be
        // holding the caller.
        second.world.RunFor(1.5);
        EXPECT_EQ(second.after->runs, 0) << "episode 2 does not look at the scene's local variable";
        second.SetGlobalBool(2, true);
        second.world.RunFor(0.15);
        EXPECT_EQ(second.after->runs, 1);
    }

    WrapperWorld<adventure::Ep<3>> third;
    third.wrapper->willWait = true;
    third.SetGlobalBool(2, true);
    third.caller->Interact();
    third.world.RunFor(1.5);
    EXPECT_EQ(third.after->runs, 0) << "episode 3 does not look at the global variable";
    third.locals->SetBooleanValue(2, true);
    third.world.RunFor(0.15);
    EXPECT_EQ(third.after->runs, 1);
}

// For a list from an asset the guard is global in all three copies, even in those that read a
// local variable for a scene list.
TYPED_TEST(WrapperTest, AnAssetListIsGuardedByAGlobalVariable) {
    WrapperWorld<TypeParam> copy;
    auto asset = std::make_shared<adventure::FrameworkActionListAsset<TypeParam>>();
    auto step = std::make_unique<MarkStep<TypeParam>>();
    step->hold = 0.5f;
    // The pointer is taken before the move, because the unique_ptr is empty afterwards and the
    // asset owns the step.
    auto* assetStep = step.get();
    asset->actions.push_back(std::move(step));
    copy.wrapper->listSource = ActionMCWrapper<TypeParam>::ListSource::AssetFile;
    copy.wrapper->invActionList = asset;
    copy.wrapper->willWait = true;
    copy.locals->SetBooleanValue(2, true);
    copy.caller->Interact();
    EXPECT_EQ(assetStep->runs, 1);
    // The asset's step holds for 0.5 s, so the list has ended well before this and the wait that
    // remains is for the guard.
    copy.world.RunFor(1.0);
    EXPECT_EQ(copy.after->runs, 0) << "the local variable is not the asset's guard";
    copy.SetGlobalBool(2, true);
    copy.world.RunFor(0.15);
    EXPECT_EQ(copy.after->runs, 1);
}

// jumpToActionActual decides the start step when it lies past index 0; otherwise jumpToAction
// does. Here the actual step is inner at index 0, so jumpToAction 1 picks second. At the end the
// actual step is second at index 1, and it wins over jumpToAction 0.
TYPED_TEST(WrapperTest, TheStartStepComesFromTheJumpFieldsAndTheFirstRunUpgradesTheRecord) {
    WrapperWorld<TypeParam> copy;
    auto* second = copy.template Add<MarkStep<TypeParam>>(*copy.started);
    // Puts the record in its older form, so that this run has to upgrade it. The upgrade sets the
    // flag, one socket and a Stop at the end, which is why the step after the wrapper does not
    // run.
    copy.wrapper->runInParallel = false;
    copy.wrapper->runFromStart = false;
    copy.wrapper->jumpToAction = 1;
    copy.wrapper->jumpToActionActual = copy.inner;
    copy.caller->Interact();
    EXPECT_EQ(copy.inner->runs, 0) << "an actual step at index 0 falls back to jumpToAction";
    EXPECT_EQ(second->runs, 1);
    EXPECT_TRUE(copy.wrapper->runInParallel);
    EXPECT_EQ(copy.wrapper->numSockets, 1);
    EXPECT_EQ(copy.wrapper->endAction, adventure::FrameworkActionEnd<TypeParam>::ResultAction::Stop);
    EXPECT_EQ(copy.after->runs, 0) << "the upgraded wrapper stops its own list when it ends";

    copy.wrapper->jumpToActionActual = second;
    copy.wrapper->jumpToAction = 0;
    // Asks for the index directly, without running the lists again.
    EXPECT_EQ(copy.wrapper->GetSkipIndex(copy.started->actions), 1);
}

TYPED_TEST(WrapperTest, AStepThatIsNotInTheListAndItsOwnListStartNothing) {
    WrapperWorld<TypeParam> copy;
    engine::LogCapture log;
    copy.wrapper->runFromStart = false;
    // The started list has a single step, so 5 is out of range and must be reported instead of
    // run.
    copy.wrapper->jumpToAction = 5;
    copy.caller->Interact();
    EXPECT_EQ(copy.inner->runs, 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "MC security wrapper: step 5 is not a step of Started; the list is not started"));

    copy.wrapper->runFromStart = true;
    // Starting its own list from within that list would restart it again and again, so the wrapper
    // has to recognise this case both when run and when skipped.
    copy.wrapper->actionList = copy.caller;
    copy.wrapper->willWait = false;
    copy.caller->Interact();
    // The count covers both runs: the caller went on once after the step that was out of range and
    // once now.
    EXPECT_EQ(copy.after->runs, 2) << "naming its own list starts nothing, and the caller goes on";
    copy.caller->Skip();
    EXPECT_EQ(copy.after->skips, 1) << "nor does skipping it skip itself without end";
}

// The guard is false and the wrapper is set to wait, which would hold a normal run. A skip has to
// finish within the call, so no world time is run before the checks.
TYPED_TEST(WrapperTest, ASkipSendsParametersAndSkipsTheListWithoutReadingTheGuard) {
    WrapperWorld<TypeParam> copy;
    copy.wrapper->willWait = true;
    copy.SetSceneGuard(false);
    copy.started->useParameters = true;
    copy.started->parameters.resize(1);
    // The type decides which value field is sent, so it must be String for stringValue to arrive.
    copy.started->parameters[0].parameterType =
        adventure::FrameworkActionParameter<TypeParam>::ParameterType::String;
    copy.wrapper->localParameters.resize(1);
    copy.wrapper->localParameters[0].stringValue = "skipped";
    copy.caller->Skip();
    EXPECT_EQ(copy.inner->skips, 1);
    EXPECT_EQ(copy.inner->runs, 0);
    EXPECT_EQ(copy.started->parameters[0].stringValue, "skipped");
    EXPECT_EQ(copy.after->skips, 1) << "the guard does not hold a skip";
}

// The two directions match parameters differently. AssignValues looks up the id held in
// parameterIDs at the local parameter's index, while SendParameters pairs both lists by index and
// lets the external parameter's type choose the field.
TEST(WrapperParametersTest, LocalValuesAreCopiedByIdAndSentByIndexAndType) {
    using E = adventure::Ep<3>;
    using Parameter = adventure::FrameworkActionParameter<E>;
    using Type = Parameter::ParameterType;
    WrapperWorld<E> copy;
    auto& wrapper = *copy.wrapper;
    wrapper.localParameters.resize(3);
    wrapper.localParameters[0].intValue = 1;
    wrapper.localParameters[1].intValue = 2;
    wrapper.localParameters[1].floatValue = 2.5f;
    wrapper.localParameters[2].stringValue = "kept";
    // The first local parameter asks for id 7, which is second in the given list, so a copy by
    // index would bring 30 instead of 70. The third has no entry, which also covers an id list
    // shorter than the parameters.
    wrapper.parameterIDs = {7, -1};
    std::vector<Parameter> given(2);
    given[0].ID = 3;
    given[0].intValue = 30;
    given[1].ID = 7;
    given[1].intValue = 70;
    wrapper.AssignValues(given);
    EXPECT_EQ(wrapper.localParameters[0].intValue, 70)
        << "copied from the calling list's parameter with id 7";
    EXPECT_EQ(wrapper.localParameters[1].intValue, 2) << "a negative id copies nothing";
    EXPECT_EQ(wrapper.localParameters[2].stringValue, "kept") << "no id at all copies nothing";

    std::vector<Parameter> external(4);
    external[0].parameterType = Type::Integer;
    external[1].parameterType = Type::Float;
    external[2].parameterType = Type::String;
    external[3].parameterType = Type::String;
    external[3].stringValue = "beyond";
    wrapper.SendParameters(external, false);
    EXPECT_EQ(external[0].intValue, 70);
    EXPECT_EQ(external[1].floatValue, 2.5f);
    EXPECT_EQ(external[2].stringValue, "kept");
    EXPECT_EQ(external[3].stringValue, "beyond")
        << "external parameters beyond the local ones keep their values";

    wrapper.setParameters = false;
    // The local value is still 70, so 0 staying in place shows that nothing was sent once
    // setParameters is off.
    external[0].intValue = 0;
    wrapper.SendParameters(external, false);
    EXPECT_EQ(external[0].intValue, 0);
}

// When the receiver is an asset, the integer field carries the object's constant id next to the
// object itself: 42 for the marked one. An object without the component gives 0 and a warning, and
// with no object at all the local integer is sent.
TEST(WrapperParametersTest, AnObjectSentToAnAssetCarriesItsConstantId) {
    using E = adventure::Ep<4>;
    using Parameter = adventure::FrameworkActionParameter<E>;
    WrapperWorld<E> copy;
    engine::LogCapture log;
    auto* marked = copy.world.CreateObject("Marked");
    marked->AddComponent<adventure::FrameworkConstantID<E>>()->constantID = 42;
    auto* plain = copy.world.CreateObject("Plain");
    auto& wrapper = *copy.wrapper;
    wrapper.localParameters.resize(3);
    wrapper.localParameters[0].gameObject = marked;
    wrapper.localParameters[1].gameObject = plain;
    wrapper.localParameters[2].intValue = 9;
    std::vector<Parameter> external(3);
    wrapper.SendParameters(external, true);
    EXPECT_EQ(external[0].gameObject.Get(), marked);
    EXPECT_EQ(external[0].intValue, 42);
    EXPECT_EQ(external[1].gameObject.Get(), plain);
    EXPECT_EQ(external[1].intValue, 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Plain requires a ConstantID script component!"));
    EXPECT_EQ(external[2].intValue, 9) << "without a local object the integer goes";

    // The same marked object goes to a scene list this time, and the integer must not pick up 42.
    std::vector<Parameter> toScene(1);
    wrapper.SendParameters(toScene, false);
    EXPECT_EQ(toScene[0].gameObject.Get(), marked);
    EXPECT_EQ(toScene[0].intValue, -1) << "to a scene list the object goes alone";
}

}  // namespace
