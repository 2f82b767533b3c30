/*
 * Checks a container that keeps its keys sorted and unique, whether entries are changed one at a
 * time or loaded as a list. Single changes overwrite the value of a key, while a loaded list keeps
 * the first value of a repeated key and reports the others.
 */
#include "save/KeyedValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Copies the entries in iteration order, so a comparison also checks the sorting.
Entries EntriesOf(const KeyedValues<int>& values) {
    return Entries(values.begin(), values.end());
}

TEST(KeyedValues, ChangesKeepTheKeysSortedAndUnique) {
    KeyedValues<int> values;
    values["b"] = 2;
    values["a"] = 1;
    values["c"] = 3;
    values["b"] = 20;
    EXPECT_EQ(EntriesOf(values), (Entries{{"a", 1}, {"b", 20}, {"c", 3}}));
    EXPECT_EQ(values["new"], 0) << "a missing key reads as a default value and is added";
    EXPECT_EQ(values.size(), 4u);
    // erase returns how many entries it removed, so the second call gives 0.
    EXPECT_EQ(values.erase("new"), 1u);
    EXPECT_EQ(values.erase("new"), 0u);
    EXPECT_EQ(values.erase("a"), 1u);
    EXPECT_EQ(EntriesOf(values), (Entries{{"b", 20}, {"c", 3}}));
    EXPECT_TRUE(values.contains("c"));
    EXPECT_FALSE(values.contains("a"));
    EXPECT_EQ(values.count("b"), 1u);
    EXPECT_EQ(values.find("zz"), values.end());
    EXPECT_EQ(values.at("c"), 3);
    EXPECT_THROW(values.at("a"), std::out_of_range);
    KeyedValues<std::optional<std::string>> strings;
    // The bare subscript adds the key with a null value.
    strings["null"];
    EXPECT_EQ(strings.at("null"), std::nullopt);
}

TEST(KeyedValues, LoadedListsInAnyOrderKeepTheFirstValueOfARepeatedKey) {
    struct Case {
        Entries list;
        Entries kept;
        std::vector<std::string> repeats;
    };
    // In the fifth case b has 1, 3 and 5 and a has 2 and 4. The kept entries are a=2 and b=1, and
    // the repeats come in key order, once for each dropped entry: a, b, b.
    const Case cases[] = {
        {{}, {}, {}},
        {{{"a", 1}, {"b", 2}, {"c", 3}}, {{"a", 1}, {"b", 2}, {"c", 3}}, {}},
        {{{"c", 3}, {"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 2}, {"c", 3}}, {}},
        {{{"a", 1}, {"a", 2}}, {{"a", 1}}, {"a"}},
        {{{"b", 1}, {"a", 2}, {"b", 3}, {"a", 4}, {"b", 5}}, {{"a", 2}, {"b", 1}}, {"a", "b", "b"}},
        {{{"x", 9}, {"x", 8}, {"x", 7}, {"y", 1}}, {{"x", 9}, {"y", 1}}, {"x", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.list));
        KeyedValues<int>::Loader loader;
        for (const auto& [key, value] : c.list) {
            loader.Add(key, value);
        }
        std::vector<std::string> repeats;
        const KeyedValues<int> values =
            std::move(loader).Finish([&repeats](const std::string& key) { repeats.push_back(key); });
        EXPECT_EQ(EntriesOf(values), c.kept);
        EXPECT_EQ(repeats, c.repeats);
    }
    // A braced list follows the same rule as the loader: b keeps 1, not 3.
    EXPECT_EQ(EntriesOf(KeyedValues<int>{{"b", 1}, {"a", 2}, {"b", 3}}), (Entries{{"a", 2}, {"b", 1}}));
}

}  // namespace
