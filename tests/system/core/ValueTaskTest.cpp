#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/ValueTask.h"
#include "engine/Waits.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Owner : engine::Component {
    VTL_123::ValueTask<std::string> valueTask;
    int stepsAfterValue = 0;

    VTL_123::YieldingRoutine WaitThenValue() {
        co_yield engine::WaitForSeconds{0.5};
        co_yield 42;  // another type: only waits a frame
        co_yield std::string("first");
        ++stepsAfterValue;
        co_yield std::string("second");
    }
    VTL_123::YieldingRoutine NoValue() {
        co_yield nullptr;
        co_yield "text, but not a std::string";
    }
    VTL_123::YieldingRoutine Throws() {
        co_yield nullptr;
        throw std::runtime_error("import failed");
    }
    void Run(VTL_123::YieldingRoutine routine) {
        valueTask.task = StartRoutine(valueTask.InternalRoutine(std::move(routine)));
    }
};

class ValueTaskTest : public ::testing::Test {
protected:
    bool Running() { return world.GetRuntime().Routines().IsRunning(owner->valueTask.task); }

    engine::testing::TestWorld world;
    Owner* owner = world.CreateWith<Owner>("Owner");
};

TEST_F(ValueTaskTest, KeepsTheFirstValueOfItsTypeAfterHonouringWaits) {
    owner->Run(owner->WaitThenValue());
    world.RunFor(0.4);
    EXPECT_TRUE(Running());
    world.RunFor(0.2);
    EXPECT_FALSE(Running());
    EXPECT_EQ(owner->valueTask.Value(), "first");
    // The wrapped task is not stepped past the value.
    EXPECT_EQ(owner->stepsAfterValue, 0);
}

TEST_F(ValueTaskTest, AnEndWithoutAValueGivesNothing) {
    owner->Run(owner->NoValue());
    world.Step(5);
    EXPECT_FALSE(Running());
    EXPECT_EQ(owner->valueTask.Value(), std::nullopt);
}

TEST_F(ValueTaskTest, AnErrorOfTheWrappedTaskIsRaisedAgainToTheReader) {
    owner->Run(owner->Throws());
    // The error ends the wrapped task inside the frame; nothing escapes the frame's step.
    world.Step(3);
    EXPECT_FALSE(Running());
    try {
        (void)owner->valueTask.Value();
        ADD_FAILURE() << "the kept error was not raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "import failed");
    }
    // Every read raises it again.
    EXPECT_THROW((void)owner->valueTask.Value(), std::runtime_error);
}

}  // namespace
