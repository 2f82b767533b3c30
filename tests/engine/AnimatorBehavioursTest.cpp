/*
 * Checks the parts of an animator controller that go beyond plain triggers: behaviours attached to
 * states, transitions with parameter conditions, and behaviours read from JSON. A recording
 * behaviour writes its callbacks to a journal that outlives the copying done by each animator, so
 * the tests can compare exact call sequences. Parameters are set between steps, and a transition
 * shows its effect only after the next step. The last test goes through the type table and the
 * field codec instead of a running world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/LoadContext.h"
#include "engine/StateMachineBehaviourTable.h"
#include "engine/testing/TestWorld.h"

namespace {

// Writes every call it hears to a journal shared by all copies.
class Recorder : public engine::StateMachineBehaviourOf<Recorder> {
public:
    std::string label;
    // Copying a recorder copies this pointer and not the vector, so the copies made by animators
    // write where the test can read through the authored object.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    // Unlike the journal, this count belongs to one copy, which is how the test can tell that the
    // authored object was not enabled itself.
    int enables = 0;

    void OnEnable() override {
        ++enables;
        journal->push_back(label + " enable");
    }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        journal->push_back(label + " enter " + info.name);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        journal->push_back(label + " exit " + info.name);
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        journal->push_back(label + " update");
    }
    void OnStateMove(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        journal->push_back(label + " move");
    }
    void OnStateIK(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        journal->push_back(label + " ik");
    }
};

// Builds two looping states, with the given recorder on "idle" only. Going to "walk" needs both
// conditions at once, Moving true and Pace above 0.5; going back needs only Moving false.
std::shared_ptr<engine::AnimatorController> WalkController(const std::shared_ptr<Recorder>& idle) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->animationClips = {{"Idle", 1.0f}, {"Walk", 1.0f}};
    controller->states = {{"idle", "Idle", true, "", {idle}}, {"walk", "Walk", true, "", {}}};
    using Mode = engine::AnimatorConditionMode;
    controller->transitions = {
        {"idle", "walk", "", {{Mode::If, "Moving", 0.0f}, {Mode::Greater, "Pace", 0.5f}}},
        {"walk", "idle", "", {{Mode::IfNot, "Moving", 0.0f}}}};
    return controller;
}

TEST(AnimatorBehaviours, AStatesBehavioursHearItsWholeLifeOnTheirOwnCopies) {
    engine::testing::TestWorld world;
    auto authored = std::make_shared<Recorder>();
    authored->label = "a";
    const auto controller = WalkController(authored);
    auto* first = world.CreateObject("First")->AddComponent<engine::Animator>();
    first->SetController(controller);
    auto* second = world.CreateObject("Second")->AddComponent<engine::Animator>();
    second->SetController(controller);
    // This refers to the one shared vector, so clearing it through the authored recorder empties
    // what is seen here too.
    const std::vector<std::string>& journal = *authored->journal;
    EXPECT_EQ(journal, (std::vector<std::string>{"a enable", "a enter idle", "a enable", "a enter idle"}))
        << "each animator enables copies of its own";
    EXPECT_EQ(authored->enables, 0) << "the authored behaviour itself is never run";

    // With the second animator off, only the first one's copy writes. Otherwise the next step
    // would log each callback twice.
    second->SetEnabled(false);
    authored->journal->clear();
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a update", "a move", "a ik"}));

    // One of the two conditions now holds. Pace was never set and reads as 0, so the transition
    // must not be taken.
    first->SetBool("Moving", true);
    world.Step();
    EXPECT_EQ(first->CurrentStateName(), "idle") << "Pace 0 is not above 0.5";
    authored->journal->clear();
    first->SetFloat("Pace", 1.0f);
    world.Step();
    // The step that leaves "idle" logs no update, move or ik for it, just the exit.
    EXPECT_EQ(journal, (std::vector<std::string>{"a exit idle"})) << "the walk state has no behaviour";
    first->SetBool(engine::Animator::StringToHash("Moving"), false);
    world.Step();
    EXPECT_EQ(first->CurrentStateName(), "idle") << "the hash and the name reach the same parameter";
    EXPECT_EQ(journal.back(), "a enter idle");
}

TEST(AnimatorBehaviours, IntegerConditionsTriggersAndTheStatesHashes) {
    engine::testing::TestWorld world;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {
        {"Idle", "", true, "", {}}, {"Idle_2", "", true, "", {}}, {"Any", "", true, "", {}}};
    using Mode = engine::AnimatorConditionMode;
    // The three transitions each test another comparison: equal to 2, not equal to 5 together with
    // a trigger, and below 0 from any state. Pace stays at its unset value of 0 for most of the
    // test, which is not below 0, so the last one stays out of the way until Pace is made
    // negative.
    controller->transitions = {{"Idle", "Idle_2", "", {{Mode::Equals, "Idle_Index", 2.0f}}},
                               {"Idle_2", "Idle", "Back_To_Idle", {{Mode::NotEqual, "Idle_Index", 5.0f}}},
                               {"", "Idle_2", "", {{Mode::Less, "Pace", 0.0f}}}};
    auto* animator = world.CreateObject("Npc")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // 1 is not equal to 2, so the animator stays in "Idle"; the value 2, set through the hash,
    // then lets it go on.
    animator->SetInteger("Idle_Index", 1);
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetInteger(engine::Animator::StringToHash("Idle_Index"), 2);
    world.Step();
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle_2"));
    // A state answers to its short name and to the name with its layer in front, and the two have
    // separate hashes.
    EXPECT_TRUE(info.IsName("Base Layer.Idle_2"));
    EXPECT_FALSE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.fullPathHash, engine::Animator::StringToHash("Base Layer.Idle_2"));
    EXPECT_EQ(info.shortNameHash, engine::Animator::StringToHash("Idle_2"));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0) << "nothing is ever between two states";

    // 5 is the one value that the NotEqual condition refuses, so the trigger alone is not enough
    // and must not be used up by the failed attempt.
    animator->SetInteger("Idle_Index", 5);
    animator->SetTrigger("Back_To_Idle");
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle_2") << "the trigger waits for its condition";
    EXPECT_TRUE(animator->IsTriggerSet("Back_To_Idle"));
    // 0 differs from 5, so the waiting trigger now takes effect. It also differs from 2, so the
    // animator does not go straight back to "Idle_2".
    animator->SetInteger("Idle_Index", 0);
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Back_To_Idle")) << "used by the transition";

    std::vector<std::string> entered;
    animator->onStateEntered.AddListener([&entered](const std::string& state) { entered.push_back(state); });
    animator->SetFloat("Pace", -1.0f);
    // Pace stays at -1 for all three steps, so the condition holds in each of them. A single entry
    // shows that "Idle_2" is not entered again while it plays.
    world.Step(3);
    EXPECT_EQ(entered, std::vector<std::string>{"Idle_2"}) << "from any state, not into the state playing";
    EXPECT_EQ(engine::Animator::StringToHash("Speed_X"), engine::Animator::StringToHash("Speed_X"));
    EXPECT_NE(engine::Animator::StringToHash("Speed_X"), engine::Animator::StringToHash("Speed_Y"));
}

TEST(AnimatorBehaviours, ControllerDataNamesRegisteredBehavioursOnly) {
    // Reading finds the class by this registered name, and "label" is the only field it is given,
    // so the codec can set that and refuse others.
    engine::StateMachineBehaviourTable::Register<Recorder>("Tests.Recorder").Field("label", &Recorder::label);
    engine::LoadContext context("test controller");
    std::vector<std::shared_ptr<const engine::StateMachineBehaviour>> behaviours;
    using Codec = engine::FieldCodec<std::vector<std::shared_ptr<const engine::StateMachineBehaviour>>>;
    ASSERT_TRUE(
        Codec::Read(nlohmann::json::parse(R"([{"type": "Tests.Recorder", "fields": {"label": "x"}}])"),
                    behaviours, context));
    ASSERT_EQ(behaviours.size(), 1u);
    // The cast to a reference throws if the codec made another type, which would fail the test.
    EXPECT_EQ(dynamic_cast<const Recorder&>(*behaviours[0]).label, "x");

    // In order: a type that was not registered, a record without a type, a field the type does not
    // have, and an object where an array is needed.
    for (const char* bad : {R"([{"type": "Tests.Unknown"}])", R"([{"fields": {}}])",
                            R"([{"type": "Tests.Recorder", "fields": {"colour": 1}}])", R"({"type": "x"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Codec::Read(nlohmann::json::parse(bad), behaviours, context));
    }
}

}  // namespace
