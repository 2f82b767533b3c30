#include <gtest/gtest.h>

#include "core/RandomExtension.h"
#include "engine/Random.h"

namespace {

TEST(RandomExtension, StaysWithinTheRangeAndFollowsTheSeed) {
    engine::Random::InitState(7);
    float first[20];
    for (float& value : first) {
        value = VTL_Episode01::RandomExtension::RandomValue({0.25f, 0.75f});
        EXPECT_GE(value, 0.25f);
        EXPECT_LE(value, 0.75f);
    }
    engine::Random::InitState(7);
    for (float value : first) {
        EXPECT_EQ(VTL_Episode01::RandomExtension::RandomValue({0.25f, 0.75f}), value);
    }
    EXPECT_EQ(VTL_Episode01::RandomExtension::RandomValue({2.0f, 2.0f}), 2.0f);
}

}  // namespace
