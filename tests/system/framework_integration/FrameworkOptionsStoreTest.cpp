/*
 * Checks how the option stores of episodes 1 and 4 turn a profile's options into text and back,
 * and under which key the text is kept. A save through the copy's FrameworkOptions reaches
 * SaveLoadUtility by way of the installed store, and the tests read the stored text back with both
 * the copy's own record type and the store. The seams are class-wide, so the fixture installs the
 * stores before each test and resets the seams after it.
 */
#include "framework_integration/FrameworkOptionsStore.h"

#include <gtest/gtest.h>

#include "adventure/Episode01.h"
#include "adventure/Episode04.h"
#include "engine/testing/TestWorld.h"
#include "framework_integration/ep01/OptionsData.h"
#include "framework_integration/ep04/OptionsData.h"
#include "save/SaveLoadUtility.h"

namespace {

class FrameworkOptionsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data manager's resource is written before SaveLoadUtility is initialized, and the
        // stores are installed last, on top of a working key store.
        world.WriteContent("Resources/SaveLoadDataManager.json", R"({"type": "SaveLoadDataManager"})");
        SaveLoadUtility::Initialize(nullptr);
        FrameworkOptionsStore<1>::Install();
        FrameworkOptionsStore<4>::Install();
    }
    // Without the reset, a resourcesLoad function set by one test would still answer in the next.
    void TearDown() override {
        adventure::FrameworkSeams<Qv_Episode01::Ep>::Reset();
        adventure::FrameworkSeams<Qv_Episode04::Ep>::Reset();
    }

    // A member, so it exists before SetUp writes into it and outlives TearDown.
    engine::testing::TestWorld world;
};

TEST_F(FrameworkOptionsStoreTest, ProfileRecordIsKeptInTheKeyStoreAsTheCopysText) {
    adventure::FrameworkOptionsValues values;
    values.language = 3;
    values.musicVolume = 0.25f;
    values.saveFileNames = "1:Kitchen";
    values.ID = 1;
    values.label = "Profile 2";
    Qv_Episode04::FrameworkOptions::SavePrefsToID(1, values, false);
    // Without a settings asset the name part of the key is "Profile", and the binary method is used.
    const std::optional<std::string> stored = SaveLoadUtility::GetString("Qv_Profile_1", std::nullopt);
    ASSERT_TRUE(stored);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with the method's name.
    EXPECT_EQ(stored->rfind("Binary", 0), 0u);
    const auto record = Qv_Episode04::OptionsData::Deserialize(*stored);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->language, 3);
    EXPECT_EQ(record->saveFileNames, "1:Kitchen");
    // Compares an optional with a value, so text that cannot be read fails here too.
    EXPECT_EQ(FrameworkOptionsStore<4>::FromText(*stored), values);
}

TEST_F(FrameworkOptionsStoreTest, SettingsNameTheKeyAndTheTextForm) {
    using Ep = Qv_Episode04::Ep;
    auto references = std::make_shared<adventure::FrameworkReferences<Ep>>();
    references->settingsManager = std::make_shared<adventure::FrameworkSettingsManager<Ep>>();
    // The blanks become underscores in the key: with profile 2 this name gives
    // "Qv_VTL_Episode_4_2".
    references->settingsManager->saveFileName = "VTL Episode 4";
    references->settingsManager->useJsonSerialization = true;
    // Answers with these references whatever path is asked for; the captured shared pointer keeps
    // them alive as long as the function is installed.
    adventure::FrameworkSeams<Ep>::Get().resourcesLoad = [references](std::string_view) {
        return references;
    };
    // Drops references found earlier, so the next lookup goes through the function above.
    adventure::FrameworkHelpers<Ep>::ClearReferences();

    EXPECT_EQ(Qv_Episode04::FrameworkOptions::GetPrefKeyName(2), "Qv_VTL_Episode_4_2");
    Qv_Episode04::FrameworkOptions::SavePrefsToID(2, adventure::FrameworkOptionsValues{}, false);
    const std::optional<std::string> stored = SaveLoadUtility::GetString("Qv_VTL_Episode_4_2", std::nullopt);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rfind("Json{\"language\":0,", 0), 0u) << *stored;
    EXPECT_EQ(FrameworkOptionsStore<4>::FromText(*stored), adventure::FrameworkOptionsValues{});
    Qv_Episode04::FrameworkOptions::SetActiveProfileID(2);
    EXPECT_EQ(SaveLoadUtility::GetInt("Qv_ActiveProfile", -1), 2);
    // Keeps this test's settings from naming the key in a later test.
    adventure::FrameworkHelpers<Ep>::ClearReferences();
}

TEST_F(FrameworkOptionsStoreTest, EpisodeOneRecordIsTheBareBinaryText) {
    adventure::FrameworkOptionsValues values;
    values.language = 2;
    values.linkedVariables = "vars";
    // Converts directly, without the key store. Unlike episode 4's text, the result has no method
    // name in front, so the record type reads it whole.
    const std::string text = FrameworkOptionsStore<1>::ToText(values);
    const auto record = Qv_Episode01::OptionsData::FromText(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->language, 2);
    EXPECT_EQ(record->linkedVariables, "vars");
    const auto back = FrameworkOptionsStore<1>::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->language, 2);
    // The blank is not a base64 character, so the text is refused and the result is empty.
    EXPECT_FALSE(FrameworkOptionsStore<1>::FromText("not base64"));
}

}  // namespace
