/*
 * Exercises the components that put localized texts and sprites on labels and renderers: they draw
 * when enabled, redraw when the language changes and otherwise leave their target alone. The
 * fixture writes the content, a test fills in an assigner on an inactive object, and activating
 * that object brings the first draw. A language switch goes through the universal options record
 * to the runtime manager, whose OnLanguageChanged event reaches the subscribed assigners. Keys and
 * flags therefore have to be set before activation, or the first draw would miss them.
 */
#include <gtest/gtest.h>

#include "LocalizationContent.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationInputKeyUITextAssign.h"
#include "localization/LocalizationRuntimeManager.h"
#include "localization/LocalizationSpriteRendererLocalAssign.h"
#include "localization/LocalizationSpriteUIImageAssign.h"
#include "localization/LocalizationUITextAssign.h"
#include "localization/LocalizationUITextAssignMultipleKey.h"
#include "localization/UniversalOptions.h"

namespace {

// Three languages with a few texts and a localized sprite; assigners made in code on inactive objects and
// then switched on, as a scene would create them.
class LocalizationAssignersTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteContent("Resources/Sprites/Flag.json",
                           R"({"type": "LocalizationSpriteData", "fields": {"Key": "flag",
            "LanguageSpriteDataList": [{"LanguageID": "en", "Sprite": "flag_en"}, {"LanguageID": "fr", "Sprite": "flag_fr"},
                                       {"LanguageID": "de", "Sprite": "flag_de"}]}})");
        // The order of this list gives the indexes: 0 English, 1 French, 2 German. German has
        // "play" alone, so a test that switches to 2 can expect a translated text for that key
        // only.
        localization_test::WriteLanguages(
            world,
            {{"en", {{"t.txt", "play;;Play\ncount;;{0} of {1}\nred;;red\nblue;;blue\nmix;;{0} and {1}\n"}}},
             {"fr",
              {{"t.txt", "play;;Jouer\ncount;;{0} sur {1}\nred;;rouge\nblue;;bleu\nmix;;{0} et {1}\n"}}},
             {"de", {{"t.txt", "play;;Spielen\n"}}}},
            R"("LanguageSpriteData": ["Sprites/Flag"])");
        // Set before a test first asks for the runtime manager, which takes its starting language
        // from this record.
        UniversalOptions::CurrentUniversalOptions()->Language = 0;
    }
    // Writing the option does not redraw anything by itself; the second call makes the manager
    // read the option again and raise its event if the index differs.
    void Switch(int language) {
        UniversalOptions::CurrentUniversalOptions()->Language = language;
        LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
    }
    // Hands back the assigner with its object still inactive, so the caller can fill in keys and
    // flags before SetActive(true) draws for the first time. The label's text component comes back
    // through the reference parameter; both belong to the created object.
    template <class T>
    T* Make(engine::Text*& text) {
        engine::GameObject* object = world.CreateObject("Label");
        object->SetActive(false);
        text = object->AddComponent<engine::Text>();
        auto* assign = object->AddComponent<T>();
        assign->Text = text;
        return assign;
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(LocalizationAssignersTest, ATextFollowsTheLanguageAndNeverRedrawsForTheSameIndex) {
    engine::Text* text = nullptr;
    auto* assign = Make<LocalizationUITextAssign>(text);
    assign->ContentKey = "play";
    assign->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->text, "Play");
    Switch(1);
    EXPECT_EQ(text->text, "Jouer");
    EXPECT_EQ(assign->LastLanguageIndexAssigned, 1);
    text->text = "drawn by hand";
    // The event is raised by hand while the language is still 1. The assigner compares that with
    // LastLanguageIndexAssigned, also 1, and skips the draw, which is why the hand-written text
    // survives.
    LocalizationRuntimeManager::Instance().OnLanguageChanged.Invoke(0, 1);
    EXPECT_EQ(text->text, "drawn by hand") << "an unchanged index never redraws";
    assign->SetEnabled(false);
    // The language moves from 1 to 2 while the assigner is off, so the draw is owed until it is
    // enabled again.
    Switch(2);
    EXPECT_EQ(text->text, "drawn by hand") << "a disabled assigner draws nothing";
    assign->SetEnabled(true);
    EXPECT_EQ(text->text, "Spielen") << "enabling draws the current language";
    EXPECT_EQ(LocalizationRuntimeManager::Instance().OnLanguageChanged.GetListenerCount(), 1)
        << "one subscription for its whole life";
    // The count is read only after a world step, by which time the destroyed assigner must have
    // given up its subscription.
    engine::Object::Destroy(assign->GetGameObject());
    world.Step();
    EXPECT_EQ(LocalizationRuntimeManager::Instance().OnLanguageChanged.GetListenerCount(), 0);
}

TEST_F(LocalizationAssignersTest, ParametersAreFormattedInAndMayThemselvesBeKeys) {
    engine::Text* text = nullptr;
    auto* assign = Make<LocalizationUITextAssign>(text);
    assign->ContentKey = "count";
    assign->Params = {"2", "5"};
    assign->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->text, "2 of 5");
    // The last argument says that the parameters are keys too: "red" and "blue" are looked up
    // before they go into "{0} and {1}", and again on each switch, hence "rouge et bleu" in
    // French.
    assign->SetupKeyAndLocalize("mix", {"red", "blue"}, true);
    EXPECT_EQ(text->text, "red and blue");
    Switch(1);
    EXPECT_EQ(text->text, "rouge et bleu");
    // The empty list leaves "red" and "blue" in place, but the false flag now takes them
    // literally, so the French pattern "{0} sur {1}" gets the untranslated words.
    assign->SetupKeyAndLocalize("count", {}, false);
    EXPECT_EQ(text->text, "red sur blue") << "no new parameters: the earlier ones stay";
    assign->SetRawValueExplicit("as it is");
    EXPECT_EQ(text->text, "as it is");
    assign->ClearText();
    EXPECT_EQ(text->text, "");
}

TEST_F(LocalizationAssignersTest, WithoutSetUpInEnableNothingIsDrawnUntilTheExternalSetup) {
    engine::Text* text = nullptr;
    auto* assign = Make<LocalizationInputKeyUITextAssign>(text);
    assign->NoneKey = "play";
    // With these two flags, activation neither draws nor subscribes, so the listener count stays 0
    // and the authored text stands. The first SetupKeyAndLocalize call does both.
    assign->ShouldSubscribeAndSetupInEnable = false;
    assign->ShouldSubscribeAndSetupOnFirstExternalSetup = true;
    text->text = "authored";
    assign->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->text, "authored");
    EXPECT_EQ(LocalizationRuntimeManager::Instance().OnLanguageChanged.GetListenerCount(), 0);
    assign->SetupKeyAndLocalize("play", {}, false);
    EXPECT_EQ(text->text, "Play");
    Switch(1);
    EXPECT_EQ(text->text, "Jouer") << "subscribed at the first setup";
    EXPECT_EQ(assign->NoneKey, "play");
}

TEST_F(LocalizationAssignersTest, PiecesJoinKeysKeysWithParametersAndRawValues) {
    engine::Text* text = nullptr;
    auto* assign = Make<LocalizationUITextAssignMultipleKey>(text);
    // Each piece holds a string, its parameters and a flag that says whether the string is a key.
    // The results are joined in order with nothing between them, so separators such as ": " have
    // to be pieces of their own.
    assign->Pieces = {{"play", {}, true}, {": ", {}, false}, {"count", {"1", "3"}, true}, {"!", {}, false}};
    assign->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->text, "Play: 1 of 3!");
    Switch(1);
    EXPECT_EQ(text->text, "Jouer: 1 sur 3!");
}

TEST_F(LocalizationAssignersTest, SpritesFollowTheLanguage) {
    engine::GameObject* object = world.CreateObject("Flag");
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto* imageAssign = object->AddComponent<LocalizationSpriteUIImageAssign>();
    imageAssign->Image = image;
    imageAssign->ContentKey = "flag";
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* rendererAssign = object->AddComponent<LocalizationSpriteRendererLocalAssign>();
    rendererAssign->SpriteRenderer = renderer;
    // Here the language index picks the sprite by position, not by language id. With two sprites,
    // index 0 gives "first" and index 2 is held at the last entry, "second".
    rendererAssign->Sprites = {"first", "second"};
    object->SetActive(true);
    EXPECT_EQ(image->sprite, "flag_en");
    EXPECT_EQ(renderer->sprite, "first");
    Switch(2);
    EXPECT_EQ(image->sprite, "flag_de");
    EXPECT_EQ(renderer->sprite, "second") << "past the list: its last sprite";
    imageAssign->SetupKeyAndLocalize("unknown");
    EXPECT_EQ(image->sprite, "");
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error,
                "No sprite found for key \"unknown\" and language id \"de\", returning default sprite"));
}

}  // namespace
