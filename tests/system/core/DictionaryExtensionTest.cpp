#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "core/DictionaryExtension.h"

namespace {

TEST(DictionaryExtension, AddOrSetTellsAddedFromReplaced) {
    std::map<std::string, int> dict;
    EXPECT_TRUE(DictionaryExtension::AddOrSet(dict, "FPSLimit", 1));
    EXPECT_FALSE(DictionaryExtension::AddOrSet(dict, "FPSLimit", 2));
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict["FPSLimit"], 2);
}

TEST(DictionaryExtension, GetOrAddAddsOneDefaultEntry) {
    std::unordered_map<std::string, std::string> dict{{"a", "x"}};
    EXPECT_EQ(DictionaryExtension::GetOrAdd(dict, "a"), "x");
    EXPECT_EQ(dict.size(), 1u);
    DictionaryExtension::GetOrAdd(dict, "b") = "y";
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict["b"], "y");
    EXPECT_EQ(DictionaryExtension::GetOrAdd(dict, "c"), "");
    EXPECT_EQ(dict.size(), 3u);
}

TEST(DictionaryExtension, PairArraysConvertBothWays) {
    std::map<std::string, int> empty;
    EXPECT_TRUE(DictionaryExtension::ToArray(empty).empty());
    auto none = DictionaryExtension::ToDictionary(
        std::vector<DictionaryExtension::SerializableKeyValuePair<std::string, int>>{});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    std::map<std::string, int> dict{{"b", 2}, {"a", -1}};
    auto pairs = DictionaryExtension::ToArray(dict);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].Key, "a");  // enumeration order of the map
    EXPECT_EQ(pairs[0].Value, -1);
    EXPECT_EQ(DictionaryExtension::ToDictionary(pairs), dict);
    EXPECT_EQ(pairs[1].ToString(), "SerializableKeyValuePair b - 2");
}

TEST(DictionaryExtension, ToDictionaryRefusesARepeatedKey) {
    using Pair = DictionaryExtension::SerializableKeyValuePair<std::string, std::string>;
    EXPECT_EQ(DictionaryExtension::ToDictionary(std::vector<Pair>{{"k", "1"}, {"k", "2"}}), std::nullopt);
}

}  // namespace
