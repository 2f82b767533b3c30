#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/EquivelantStructureConversion.h"

namespace {

struct Source {
    std::string Name = "Vuv";
    int Level = 3;
    float Speed = 1.5f;
    int OnlyHere = 9;

    static constexpr auto Properties() {
        using P = EquivelantStructureConversion;
        return std::make_tuple(P::Property("Name", &Source::Name), P::Property("Level", &Source::Level),
                               P::Property("Speed", &Source::Speed),
                               P::Property("OnlyHere", &Source::OnlyHere));
    }
};

struct Target {
    std::string Name;
    int Level = 0;
    int Speed = -1;  // same name, other type
    bool OnlyThere = true;

    static constexpr auto Properties() {
        using P = EquivelantStructureConversion;
        return std::make_tuple(P::Property("Level", &Target::Level), P::Property("Name", &Target::Name),
                               P::Property("Speed", &Target::Speed),
                               P::Property("OnlyThere", &Target::OnlyThere));
    }
};

TEST(EquivelantStructureConversion, CopiesSameNamedPropertiesOfTheSameType) {
    const Target target = EquivelantStructureConversion::Convert<Source, Target>(Source{});
    EXPECT_EQ(target.Name, "Vuv");
    EXPECT_EQ(target.Level, 3);
    EXPECT_EQ(target.Speed, -1);
    EXPECT_TRUE(target.OnlyThere);
}

}  // namespace
