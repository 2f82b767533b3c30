// The copies' action-list runner as the studio's actions rely on it: AssignValues, Run with isRunning
// cleared, the waits, Run again while isRunning stays set, Skip for a skipped list and End for the next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

// A step that answers Run with scripted results and records every call the runner makes, with the game time.
template <class E>
class ContractProbe : public adventure::FrameworkAction<E> {
public:
    // One scripted reply: result is what Run returns as the wait in seconds, and keepRunning is
    // what it leaves in isRunning. {0.5f, true} asks to be run again after half a second.
    struct Answer {
        float result;
        bool keepRunning;
    };
    using typename adventure::FrameworkAction<E>::Parameters;
    using typename adventure::FrameworkAction<E>::Actions;
    using typename adventure::FrameworkAction<E>::ActionEnd;

    // Used up in order, one for each Run. Once they run out, Run returns 0 and clears isRunning,
    // so a probe without answers ends on its first Run.
    std::vector<Answer> answers;
    // Must be set before the runner reaches this step, because Record writes through it without a
    // check. The vector belongs to the ContractWorld.
    std::vector<std::string>* calls = nullptr;

    void AssignParentList(adventure::FrameworkActionList<E>* list) override {
        Record("AssignParentList");
        // The base still gets the list, so recording does not change what the step knows about its
        // parent.
        adventure::FrameworkAction<E>::AssignParentList(list);
    }
    void AssignValues(Parameters& parameters) override {
        Record("AssignValues " + engine::FormatInt(static_cast<int>(parameters.size())));
    }
    float Run() override {
        // Recorded before the answer overwrites isRunning, so the text shows the flag as the
        // runner left it: "clear" on a fresh start, "running" on a poll.
        Record(std::string("Run ") + (this->isRunning ? "running" : "clear"));
        const Answer answer = runs_ < answers.size() ? answers[runs_] : Answer{0.0f, false};
        ++runs_;
        this->isRunning = answer.keepRunning;
        return answer.result;
    }
    // Leaves runs_ and isRunning alone, so a skip uses up no answer.
    void Skip() override { Record("Skip"); }
    ActionEnd End(const Actions& actions) override {
        Record("End");
        // The base picks the next step from endAction and skipAction, which the skip target tests
        // set on this probe.
        return adventure::FrameworkAction<E>::End(actions);
    }

private:
    void Record(const std::string& call) {
        // The cast cuts off the fraction, so 0.5 is added first to round: 0.2499 s gives 25.49 and
        // is stamped @25, not @24.
        calls->push_back(call + " @" +
                         engine::FormatInt(static_cast<int>(engine::Time::ScaledTime() * 100.0 + 0.5)));
    }
    // Not reset between runs of the list: a second Interact goes on with the next unused answer.
    std::size_t runs_ = 0;
};

template <class E>
class ContractWorld : public studio_test::StudioCopyWorld<E> {
public:
    // One probe with the given answers, then a marker step that records that the list went on.
    adventure::FrameworkActionList<E>* ListOf(std::vector<typename ContractProbe<E>::Answer> answers) {
        // The name matters: the skip target test looks for "Action list Steps" in the log.
        auto* list = this->world.template CreateWith<adventure::FrameworkActionList<E>>("Steps");
        auto* probe = this->template Add<ContractProbe<E>>(*list);
        probe->answers = std::move(answers);
        // Lists made by one world share these two vectors, so a test clears them before it looks
        // at another run.
        probe->calls = &calls;
        auto* next = this->template Add<ContractProbe<E>>(*list);
        next->calls = &nextCalls;
        return list;
    }
    // The calls stamped with hundredths of a second from the start of the list.
    std::vector<std::string> calls;
    std::vector<std::string> nextCalls;
};

template <class T>
class ContractTest : public ::testing::Test {};
using LaterCopies = ::testing::Types<adventure::Ep<2>, adventure::Ep<3>, adventure::Ep<4>>;
// Episode 1 is left out because its runner waits on a positive result before it looks at
// isRunning; it has its own tests below.
TYPED_TEST_SUITE(ContractTest, LaterCopies);

TEST(EpisodeOneContractTest, APositiveResultWaitsOnceAndRunsAgainOnlyWhileRunning) {
    ContractWorld<adventure::Ep<1>> copy;
    // Moves the clock off zero, so the stamps below start at @100.
    copy.world.RunFor(1.0);
    auto* once = copy.ListOf({{0.5f, false}});
    once->Interact();
    copy.world.RunFor(1.0);
    // The oldest release hands no parent list; a list without parameters hands none.
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"AssignValues 0 @100", "Run clear @100", "End @150"}))
        << "a positive result without isRunning waits once, then the step ends";
    // AssignValues, Run and End; this release makes no AssignParentList call, so a finished step
    // counts three.
    EXPECT_EQ(copy.nextCalls.size(), 3u) << "the next step runs";

    copy.calls.clear();
    // The list starts at 2.0 s: polls follow at 2.5 s and 2.75 s, the third answer's 0 leads to
    // one more poll, and that one clears isRunning. With AssignValues and End that makes six
    // calls.
    auto* polled = copy.ListOf({{0.5f, true}, {0.25f, true}, {0.0f, true}, {0.0f, false}});
    polled->Interact();
    copy.world.RunFor(1.5);
    ASSERT_EQ(copy.calls.size(), 6u);
    EXPECT_EQ(copy.calls[1], "Run clear @200");
    EXPECT_EQ(copy.calls[2], "Run running @250");
    EXPECT_EQ(copy.calls[3], "Run running @275");
    // Compared without its stamp, so the test does not fix the moment at which a zero wait
    // resumes.
    EXPECT_EQ(copy.calls[4].substr(0, 11), "Run running") << "a later 0 is a zero wait, and it polls again";
    EXPECT_EQ(copy.calls[5].substr(0, 3), "End");
}

TEST(EpisodeOneContractTest, AZeroFirstResultEndsAtOnceAndASkippedListSkipsAndEnds) {
    ContractWorld<adventure::Ep<1>> copy;
    auto* list = copy.ListOf({{0.0f, true}});
    list->Interact();
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"AssignValues 0 @0", "Run clear @0", "End @0"}))
        << "a first result of 0 ends the step in the same frame, even with isRunning set";

    copy.calls.clear();
    copy.nextCalls.clear();
    // The list has already finished, so the skip starts from the first step and gives both steps
    // Skip in place of Run.
    list->Skip();
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"AssignValues 0 @0", "Skip @0", "End @0"}));
    EXPECT_EQ(copy.nextCalls, (std::vector<std::string>{"AssignValues 0 @0", "Skip @0", "End @0"}));
}

TYPED_TEST(ContractTest, APositiveResultIsPolledOnlyWhileRunning) {
    ContractWorld<TypeParam> copy;
    // The same answer makes episode 1 wait until 0.5 s; here End comes in the frame of the Run.
    auto* list = copy.ListOf({{0.5f, false}});
    list->Interact();
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"AssignParentList @0", "AssignValues 0 @0",
                                                    "Run clear @0", "End @0"}))
        << "the later releases look at isRunning before the first wait";

    copy.calls.clear();
    // Runs fall at 0, 0.5 and 0.75 s. The last returns 0.1 with isRunning cleared, so End is
    // stamped @75 and not @85.
    auto* polled = copy.ListOf({{0.5f, true}, {0.25f, true}, {0.1f, false}});
    polled->Interact();
    copy.world.RunFor(1.5);
    ASSERT_EQ(copy.calls.size(), 6u);
    EXPECT_EQ(copy.calls[2], "Run clear @0");
    EXPECT_EQ(copy.calls[3], "Run running @50");
    EXPECT_EQ(copy.calls[4], "Run running @75");
    EXPECT_EQ(copy.calls[5], "End @75") << "the poll that clears isRunning ends the step without its wait";
}

TYPED_TEST(ContractTest, AListWithParametersHandsThemAndAWaitingStepIsSkippedFromWhereItIs) {
    ContractWorld<TypeParam> copy;
    // The step waits until 1.0 s, so the skip at 0.5 s catches it in the middle of its wait.
    auto* list = copy.ListOf({{1.0f, true}});
    list->useParameters = true;
    list->parameters.resize(2);
    list->Interact();
    EXPECT_EQ(copy.calls[1], "AssignValues 2 @0");
    copy.world.RunFor(0.5);
    ASSERT_TRUE(list->IsRunning());
    copy.calls.clear();
    list->Skip();
    EXPECT_FALSE(list->IsRunning());
    EXPECT_EQ(copy.calls,
              (std::vector<std::string>{"AssignParentList @50", "AssignValues 2 @50", "Skip @50", "End @50"}))
        << "the running step is skipped, not run again";
    // AssignParentList, AssignValues, Skip and End. Nothing was recorded here earlier, since the
    // first step had not ended.
    EXPECT_EQ(copy.nextCalls.size(), 4u) << "and the steps after it are skipped too";
    // Runs past 1.0 s, when the interrupted wait would have ended and polled the probe again.
    copy.world.RunFor(1.0);
    EXPECT_EQ(copy.calls.size(), 4u) << "the stopped run does not come back";
}

template <class T>
class SkipTargetTest : public ::testing::Test {};
using AllCopies = ::testing::Types<adventure::Ep<1>, adventure::Ep<2>, adventure::Ep<3>, adventure::Ep<4>>;
TYPED_TEST_SUITE(SkipTargetTest, AllCopies);

// A step's skip target is scene data: one inside the list jumps there, one outside it ends the list with an
// error naming the list, whether the list runs or is skipped.
TYPED_TEST(SkipTargetTest, ATargetOutsideTheListEndsItWithAnError) {
    ContractWorld<TypeParam> copy;
    engine::LogCapture log;
    // Without answers both steps end on their first Run, so no waiting gets in the way of the
    // jump.
    auto* list = copy.ListOf({});
    auto& first = *list->actions[0];
    first.endAction = adventure::FrameworkAction<TypeParam>::ResultAction::Skip;
    first.skipAction = 1;
    list->Interact();
    // The sizes are compared with each other because a finished step makes three calls in episode
    // 1 and four in the later copies.
    EXPECT_EQ(copy.nextCalls.size(), copy.calls.size()) << "a target inside the list is run";
    EXPECT_FALSE(log.Contains("Action list Steps"));

    // The list has steps 0 and 1, so 2 is just past the end and -3 lies before the start.
    for (const int target : {2, -3}) {
        copy.calls.clear();
        copy.nextCalls.clear();
        first.skipAction = target;
        list->Interact();
        // Interact and Skip each report the target once, which makes the two errors counted below.
        // The target is part of the message, so the rounds do not mix.
        list->Skip();
        EXPECT_TRUE(copy.nextCalls.empty()) << target;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Action list Steps: step 0 skips to step " +
                                                         engine::FormatInt(target) +
                                                         ", which the list does not have; the list ends"),
                  2u)
            << target;
    }
}

}  // namespace
