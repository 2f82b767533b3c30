// The main of every test binary. After each test the reset list runs, so that class-level state a test
// left behind, with or without a test world, never reaches the next test whatever their order.
#include <gtest/gtest.h>

#include "engine/ResetList.h"

namespace {

class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetList::RunAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return RUN_ALL_TESTS();
}
