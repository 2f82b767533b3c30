/*
 * Checks how language text files become key and value tables, and how languages, swizzled indexes
 * and sprites are looked up, down to the exact wording of the reports. The parsing tests feed text
 * straight to the fixture's own data object, while the loading and lookup tests write an asset
 * with WriteLanguages and reach it through Instance(). The asset has to be written before
 * Instance() is asked for, which otherwise gives null. Errors are mostly compared as a whole list
 * in order, so one report too many fails a test just as a wrong value does.
 */
#include "localization/LocalizationDataManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "LocalizationContent.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/testing/TestWorld.h"

using engine::LogLevel;
using Table = LocalizationDataManager::LanguageTable;

namespace {

// One case of the line test: the input line, the table it must give and its report, where null
// means that no error may appear. The label also becomes part of the test's name, so it has to be
// unique and keep to letters, digits and underscores.
struct ParsedLine {
    const char* label;
    const char* text;
    Table table;
    // The one error report the line gives, or none.
    const char* report;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ParsedLine. Without it a failing case would be printed as the raw bytes of the struct.
inline void PrintTo(const ParsedLine& c, std::ostream* out) {
    *out << c.label;
}

class LocalizationDataManagerTest : public ::testing::Test {
protected:
    // Every call starts with an empty table, so a key from an earlier call never counts as a
    // duplicate. The name "menu" is the file name that the expected reports quote.
    Table Parse(std::string_view text) {
        Table table;
        data.ParseLanguageText("menu", text, table);
        return table;
    }
    // Collects error messages only, in the order they were logged. Warnings and info entries do
    // not show up here and have to be looked for in the log directly.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : log.Entries()) {
            if (entry.level == LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        return errors;
    }

    // Members are built in this order and destroyed in reverse, so the world is there before the
    // log and the data object and outlasts both.
    engine::testing::TestWorld world;
    engine::LogCapture log;
    LocalizationDataManager data;
};

class LocalizationLineTest : public LocalizationDataManagerTest,
                             public ::testing::WithParamInterface<ParsedLine> {};

TEST_P(LocalizationLineTest, EachLineIsReadOrReportedWithItsFileAndLineNumber) {
    const ParsedLine& c = GetParam();
    // The comment line in front moves the tested line to number 2. The reports below therefore
    // also show that a comment is counted as a line although it adds nothing to the table.
    EXPECT_EQ(Parse(std::string("# first line\n") + c.text), c.table);
    EXPECT_EQ(Errors(),
              c.report != nullptr ? std::vector<std::string>{c.report} : std::vector<std::string>{});
}

// Empty pieces are dropped before the count: "title;;;;The title" still has two and is accepted,
// while "title;;" has one and is refused. The comment character is compared with the untrimmed
// line, so " #title;;The title" is an entry whose key is "#title". The token "_newline_" inside a
// value becomes a line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationLineTest,
    ::testing::Values(
        ParsedLine{"plain", "title;;The title", {{"title", "The title"}}, nullptr},
        ParsedLine{"blanks_trimmed", "  title ;;  The title \t", {{"title", "The title"}}, nullptr},
        ParsedLine{"keys_keep_case", "Title;;T", {{"Title", "T"}}, nullptr},
        ParsedLine{"two_delimiters_in_a_row", "title;;;;The title", {{"title", "The title"}}, nullptr},
        ParsedLine{"newline_token", "two;;one_newline_two", {{"two", "one\ntwo"}}, nullptr},
        ParsedLine{"placeholders_kept", "greet;;Hello {0}", {{"greet", "Hello {0}"}}, nullptr},
        ParsedLine{"empty_line", "", {}, nullptr}, ParsedLine{"comment", "#title;;The title", {}, nullptr},
        ParsedLine{
            "blank_before_hash_is_no_comment", " #title;;The title", {{"#title", "The title"}}, nullptr},
        ParsedLine{"three_pieces",
                   "a;;b;;c",
                   {},
                   "Invalid line in file menu\" line 2 \"a;;b;;c\"\nwrong amount of delimited (by "
                   "\";;\"content = 3"},
        ParsedLine{"key_only",
                   "title;;",
                   {},
                   "Invalid line in file menu\" line 2 \"title;;\"\nwrong amount of delimited (by "
                   "\";;\"content = 1"},
        ParsedLine{"single_semicolon",
                   "title;The title",
                   {},
                   "Invalid line in file menu\" line 2 \"title;The title\"\nnot a comment (#) nor a "
                   "delimited line (;;)"}),
    [](const ::testing::TestParamInfo<ParsedLine>& info) { return std::string(info.param.label); });

TEST_F(LocalizationDataManagerTest, LineNumbersCountEveryBreakOnceAndEmptyLines) {
    Parse("a;;1\r\n\r\nbad\rb;;2\n\nworse\n");
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Invalid line in file menu\" line 3 \"bad\"\nnot a comment (#) nor a delimited line (;;)",
                  "Invalid line in file menu\" line 6 \"worse\"\nnot a comment (#) nor a delimited line (;;)",
              }));
}

TEST_F(LocalizationDataManagerTest, ARepeatedKeyKeepsItsFirstValueAcrossFiles) {
    // The repeated key sits in the second file, with blanks around it, so it is a duplicate only
    // once trimmed and only if both files fill one table.
    localization_test::WriteLanguages(world,
                                      {{"en",
                                        {{"a_first.txt", "title;;First_newline_line\n"},
                                         {"b_second.txt", "other;;Other\ntitle ;; Second_newline_ \n"}}}});
    LocalizationDataManager* asset = LocalizationDataManager::Instance();
    ASSERT_NE(asset, nullptr);
    // Taken after Instance(), so the asset itself is already part of the count and only text files
    // left in the cache could raise it.
    const std::size_t cachedBefore = engine::Resources::CachedCount();
    EXPECT_EQ(asset->LoadLanguage(0), (Table{{"title", "First\nline"}, {"other", "Other"}}));
    // The report quotes the stored value with its token already turned into a line break, but the
    // refused value as it stands in the file, trimmed and with "_newline_" unreplaced.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Warning line in file b_second\" line 2 \"title ;; Second_newline_ \"\nKey = \"title\" "
                  "already present with value = \"First\nline\" new value = \"Second_newline_\""}));
    EXPECT_EQ(engine::Resources::CachedCount(), cachedBefore) << "the text files are unloaded after reading";
}

TEST_F(LocalizationDataManagerTest, EachReportHasItsSwitchAndOneMasterSwitch) {
    // One line for each kind of report: "bad" has no delimiter, "a;;b;;c" has three pieces and the
    // second "k" is a duplicate. Switching off the first kind leaves two errors; switching off the
    // other two leaves one.
    const char* lines = "bad\na;;b;;c\nk;;1\nk;;2\n";
    data.LogInvalidNoDelimiterLine = false;
    Parse(lines);
    EXPECT_EQ(Errors().size(), 2u);
    log.Clear();
    data.LogInvalidNoDelimiterLine = true;
    data.LogInvalidDelimiterLine = false;
    data.LogDuplicateKeys = false;
    Parse(lines);
    EXPECT_EQ(Errors().size(), 1u);
    log.Clear();
    // Both switches go back on, so the silence that follows can only come from DoLogToConsole.
    data.LogInvalidDelimiterLine = true;
    data.LogDuplicateKeys = true;
    data.DoLogToConsole = false;
    EXPECT_EQ(Parse(lines), (Table{{"k", "1"}})) << "silenced lines are skipped all the same";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LocalizationDataManagerTest, OtherDelimitersAndCommentCharacters) {
    // A line counts as delimited only if it holds the first delimiter, but it is split at all of
    // them. So "b:2" is refused for having no "=", and "d:e=f" falls into three pieces. The
    // reports name the first delimiter alone.
    data.ContentDelimiter = {"=", ":"};
    data.CommentCharacter = u'/';
    EXPECT_EQ(Parse("a=1\nb:2\n/c=3\nd:e=f\n"), (Table{{"a", "1"}}));
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "Invalid line in file menu\" line 2 \"b:2\"\nnot a comment (/) nor a delimited line (=)",
            "Invalid line in file menu\" line 4 \"d:e=f\"\nwrong amount of delimited (by \"=\"content = 3",
        }));
}

TEST_F(LocalizationDataManagerTest, LookupsFallBackWithTheirReports) {
    localization_test::WriteLanguages(world, {{"en", {}}, {"fr", {}}},
                                      R"("EpisodeLanguageIndexSwizzleDataList": [
                                           {"EpisodeMode": 1, "SwizzleInts": [0, 5, 3, 1, 2, 4]}])");
    LocalizationDataManager* asset = LocalizationDataManager::Instance();
    ASSERT_NE(asset, nullptr);
    // WriteLanguages writes only an id and a folder for each language, so the Steam id and the
    // system language are set on the loaded entry.
    asset->LanguageDataList[1].SteamLanguageID = "french";
    asset->LanguageDataList[1].SystemLanguage = engine::SystemLanguage::French;
    EXPECT_EQ(asset->LanguageCount, 2);
    EXPECT_EQ(asset->GetLanguageDataForIndex(1).LanguageID, "fr");
    // With two languages, index 7 is out of range and the first language is given instead, with an
    // error. The unknown ids below fall back to the first language in the same way.
    EXPECT_EQ(asset->GetLanguageDataForIndex(7).LanguageID, "en");
    EXPECT_EQ(asset->GetIndexForLanguageID("fr"), 1);
    EXPECT_EQ(asset->GetLanguageDataForID("xx").LanguageID, "en");
    EXPECT_EQ(asset->GetIndexForSteamLanguageID("french"), 1);
    EXPECT_EQ(asset->GetIndexForSteamLanguageID("klingon"), 0);
    EXPECT_EQ(asset->GetIndexForSystemLanguage(engine::SystemLanguage::French), 1);
    EXPECT_EQ(asset->GetIndexForSystemLanguage(engine::SystemLanguage::Russian), 0);
    // Neither the capitals nor the region part of "FR-ca" prevents the match. An unknown code such
    // as "pt" gives the engine's system language instead, which is English in this test world.
    EXPECT_EQ(LocalizationDataManager::GetSwitchSystemLanguage("FR-ca"), engine::SystemLanguage::French);
    EXPECT_EQ(LocalizationDataManager::GetSwitchSystemLanguage("pt"), engine::SystemLanguage::English)
        << "the engine's system language";
    // In the row [0, 5, 3, 1, 2, 4] position 3 holds 1. Index 6 lies past the six entries and
    // episode mode 2 has no row, so both calls give their input back. That is logged as info, so
    // it is absent from the error list.
    EXPECT_EQ(asset->GetSwizzledLanguageIndex(1, 3), 1);
    EXPECT_EQ(asset->GetSwizzledLanguageIndex(1, 6), 6);
    EXPECT_EQ(asset->GetSwizzledLanguageIndex(2, 3), 3);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Error - LocalizationDataManager - Invalid index 7 language count = 2",
                  "Error - LocalizationDataManager - unknown language id \"xx\"",
                  "Steam Language ID \"klingon\" not found, returning 0",
                  "Tarnwick Exception - System Language \"Russian\" not found, returning 0",
                  "Didn't found the language in the dictionary, returning application.systemlanguage",
              }));
    EXPECT_TRUE(
        log.Has(LogLevel::Info,
                "Episode mode 1 not found or invalid language index 6 returning input language index"));
    EXPECT_TRUE(
        log.Has(LogLevel::Info,
                "Episode mode 2 not found or invalid language index 3 returning input language index"));
}

TEST_F(LocalizationDataManagerTest, SpritesByKeyAndLanguage) {
    world.WriteContent("Resources/Sprites/Logo.json",
                       R"({"type": "LocalizationSpriteData", "fields": {"Key": "logo",
        "LanguageSpriteDataList": [{"LanguageID": "en", "Sprite": "logo_en"}, {"LanguageID": "fr", "Sprite": "logo_fr"}]}})");
    localization_test::WriteLanguages(
        world, {{"en", {}}, {"fr", {}}, {"de", {}}},
        R"("LanguageSpriteData": ["Sprites/Logo"], "DefaultLocalizationSprite": "none")");
    LocalizationDataManager* asset = LocalizationDataManager::Instance();
    ASSERT_NE(asset, nullptr);
    // Two different fallbacks follow. A known key without an entry for the language, here "de",
    // takes the sprite of its first entry, "logo_en"; an unknown key takes the asset's
    // DefaultLocalizationSprite, "none".
    EXPECT_EQ(asset->GetSpriteForIndex("logo", 1), "logo_fr");
    EXPECT_EQ(asset->GetSpriteForIndex("logo", 2), "logo_en") << "the first entry's";
    EXPECT_EQ(asset->GetSpriteForIndex("badge", 0), "none");
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "No sprite found for language \"de\" in asset Logo",
                  "No sprite found for key \"badge\" and language id \"en\", returning default sprite",
              }));
}

// No content is written in this test. A failed load is not remembered as final: the second call
// warns again, which makes two warnings.
TEST_F(LocalizationDataManagerTest, AMissingAssetIsReportedAtEveryAccess) {
    EXPECT_EQ(LocalizationDataManager::Instance(), nullptr);
    EXPECT_EQ(LocalizationDataManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Instance is null"), 2u);
}

}  // namespace
