/*
 * Builds a launcher settings screen in code and checks what it shows, stores and passes on. The
 * fixture saves a known set of shared options, and activating a screen loads them into its
 * sliders, texts, mixer and the localization runtime. Volume setters and cycling methods then
 * change the screen's own state, and ApplySettings writes that state back to the shared options.
 * Options, events and the runtime are reached through class-level access, so a test relies on
 * SetUp for a defined start. The last test needs no screen: it drives a translated label through
 * the runtime's language event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/SafeEventListener.h"
#include "engine/AudioMixer.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherSettingsUIManager.h"
#include "launcher/LauncherTextTranslator.h"
#include "localization/LocalizationRuntimeManager.h"
#include "localization/UniversalOptions.h"
#include "save/SaveLoadUtility.h"
#include "system/localization/LocalizationContent.h"

namespace {

using engine::LogLevel;

// A settings screen made in code: its three sliders, two texts and a mixer, set up when activated.
class SettingsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        localization_test::WriteLanguages(world_, localization_test::SixLanguages());
        // The shared options every test starts from: German, effects 0.3, music 0.25, speech 0.7.
        UniversalOptions::SaveUniversalOptions(std::make_shared<UniversalOptions>(2, 0.3f, 0.25f, 0.7f),
                                               false, false, false, false);
        mixer_ = std::make_shared<engine::AudioMixer>();
        // Both parameters start at 5.0, a value that no test expects, so a reading of -60 or 0
        // shows that the screen really wrote to the mixer.
        mixer_->parameters = {{"musicVolume", 5.0f}, {"masterVolume", 5.0f}};
    }

    // Returns a screen whose widgets and mixer are all assigned. With activate false the object
    // stays inactive, so its set-up has not run and the caller sees the screen as it is before it
    // is first opened.
    LauncherSettingsUIManager* MakeScreen(engine::GameObject* parent = nullptr, bool activate = true) {
        engine::GameObject* object = world_.CreateObject("SettingsScreen", parent);
        // The object is inactive while components are added and fields filled in. Set-up runs on
        // activation, so activating any earlier would run it against sliders and texts that are
        // still null.
        object->SetActive(false);
        auto* screen = object->AddComponent<LauncherSettingsUIManager>();
        screen->SpeechVolumeSlider = world_.CreateWith<engine::Slider>("Speech", object);
        screen->MusicVolumeSlider = world_.CreateWith<engine::Slider>("Music", object);
        screen->SFXVolumeSlider = world_.CreateWith<engine::Slider>("Effects", object);
        screen->LanguageText = world_.CreateWith<engine::Text>("Language", object);
        screen->FPSLimitCycleText = world_.CreateWith<engine::Text>("FPSLimit", object);
        screen->Ep03AudioMixer = mixer_;
        if (activate) {
            object->SetActive(true);
        }
        return screen;
    }
    // An unknown parameter fails the test but still returns 0.0. That matters for masterVolume,
    // whose expected value is also 0: the expectation inside tells a real zero from a missing
    // parameter.
    float Mixer(const char* name) const {
        float value = 0.0f;
        EXPECT_TRUE(mixer_->GetFloat(name, value));
        return value;
    }

    // Declared first, so it is destroyed last, after the log capture and the fixture's share of
    // the mixer.
    engine::testing::TestWorld world_;
    engine::LogCapture log_;
    std::shared_ptr<engine::AudioMixer> mixer_;
};

// Writes down the order in which the set-up raises its notifications.
struct SetUpJournal {
    // Both notifications append to this one list, so comparing it checks their relative order as
    // well as their number.
    std::vector<std::string> entries;
    void OnLanguageChange(int index) { entries.push_back("language " + std::to_string(index)); }
};

TEST_F(SettingsScreenTest, SetUpLoadsTheSharedOptionsShowsSixtyFpsAndWritesThemToEveryEpisode) {
    SetUpJournal journal;
    const auto listener =
        Brindlemark::SafeEventListener<int>::Bind<&SetUpJournal::OnLanguageChange>(&journal);
    LauncherSettingsUIManager::OnLanguageChange.AddListener(listener);
    const engine::ListenerId saved =
        UniversalOptions::OnUniversalOptionsSaved.AddListener([&] { journal.entries.push_back("saved"); });
    // Removing the key first means that finding it after MakeScreen can only be the work of the
    // set-up.
    SaveLoadUtility::DeleteKey("Options");

    LauncherSettingsUIManager* screen = MakeScreen();
    // Both events are static and outlive this test, while the journal is a local. The listeners
    // have to go before the function returns, or a later notification would write into a destroyed
    // object.
    LauncherSettingsUIManager::OnLanguageChange.RemoveListener(listener);
    UniversalOptions::OnUniversalOptionsSaved.RemoveListener(saved);

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"language 2", "saved"}))
        << "loaded first, applied last";
    EXPECT_FLOAT_EQ(screen->SpeechVolumeSlider->value, 0.7f);
    EXPECT_FLOAT_EQ(screen->MusicVolumeSlider->value, 0.25f);
    EXPECT_FLOAT_EQ(screen->SFXVolumeSlider->value, 0.3f);
    EXPECT_EQ(screen->LanguageText->text, "Deutsch");
    EXPECT_EQ(screen->GetLanguageIndex(), 2);
    // The stored music volume of 0.25 becomes (0.25 - 1) * 80 = -60 decibels.
    EXPECT_FLOAT_EQ(Mixer("musicVolume"), -60.0f);
    EXPECT_FLOAT_EQ(Mixer("masterVolume"), 0.0f);
    // The frame-rate entry starts at "60 FPS" whatever the key store holds; its text is a localization key.
    EXPECT_EQ(screen->_FPSLimitIndex, 2);
    EXPECT_EQ(screen->FPSLimitCycleText->text, "60 FPS");
    EXPECT_TRUE(SaveLoadUtility::HasKey("Options")) << "episode 1's options were written at set-up";
    EXPECT_EQ(LauncherSettingsUIManager::Instance(), screen);
}

TEST_F(SettingsScreenTest, TheMusicVolumeSpansTheAmplificationFactorInDecibels) {
    LauncherSettingsUIManager* screen = MakeScreen();
    // The pairs lie on a straight line, (volume - 1) * 80: 1 gives 0, 0.5 gives -40 and 0 gives
    // -80. The loop ends on volume 0, and the checks after it build on that.
    const std::pair<float, float> cases[] = {{1.0f, 0.0f}, {0.5f, -40.0f}, {0.25f, -60.0f}, {0.0f, -80.0f}};
    for (const auto& [volume, decibels] : cases) {
        screen->SetMusicVolume(volume);
        EXPECT_FLOAT_EQ(Mixer("musicVolume"), decibels) << volume;
        EXPECT_FLOAT_EQ(screen->MusicVolume(), volume);
    }
    screen->SetSpeechVolume(0.1f);
    screen->SetSFXVolume(0.9f);
    // Still the -80 left by the last case of the loop, so neither the speech nor the effects
    // setter touched the music parameter.
    EXPECT_FLOAT_EQ(Mixer("musicVolume"), -80.0f) << "the other volumes only store their value";
    screen->ApplySettings();
    // Read only after ApplySettings. The music volume of 0 again comes from the last loop case, so
    // all three volumes are seen to reach the shared options together.
    const auto current = UniversalOptions::CurrentUniversalOptions();
    EXPECT_FLOAT_EQ(current->SpeechVolume, 0.1f);
    EXPECT_FLOAT_EQ(current->SFXVolume, 0.9f);
    EXPECT_FLOAT_EQ(current->MusicVolume, 0.0f);
}

TEST_F(SettingsScreenTest, CyclingTheLanguageSwitchesTheLauncherTextsButStoresNothingUntilApplied) {
    LauncherSettingsUIManager* screen = MakeScreen();
    LocalizationRuntimeManager& localization = LocalizationRuntimeManager::Instance();
    EXPECT_EQ(localization.CurrentLanugageIndex, 2);
    // The screen starts at index 2, Deutsch, so the first press gives index 3, Italiano. After
    // index 5, Español, it wraps to 0, English, and the sixth press is back at 2. A changed
    // language order or count has to be matched here.
    const std::vector<std::string> names{"Italiano", "Pусский", "Español", "English", "Français", "Deutsch"};
    for (const std::string& name : names) {
        screen->CycleLanguage();
        EXPECT_EQ(screen->LanguageText->text, name);
        EXPECT_EQ(localization.CurrentLanugageIndex, screen->GetLanguageIndex())
            << "the runtime follows the screen";
    }
    EXPECT_EQ(screen->GetLanguageIndex(), 2);
    // One more press moves the screen from 2 to 3 while the shared options still hold 2. Without
    // it both sides would be 2, and the check before ApplySettings would prove nothing.
    screen->CycleLanguage();
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->Language, 2) << "nothing stored before Apply";
    screen->ApplySettings();
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->Language, 3);

    // Starting from "60 FPS", five presses pass through the other four entries and return to the
    // first, which covers the wrap at the end of the list.
    for (const char* option : {"vSync 1", "vSync 2", "No limit", "30 FPS", "60 FPS"}) {
        screen->CycleFPSLimit();
        EXPECT_EQ(screen->FPSLimitCycleText->text, option);
    }
}

TEST_F(SettingsScreenTest, TheScreenIsFoundBelowItsRootEvenBeforeItWasOpened) {
    // This has to be checked before MakeScreen, while the world holds no screen at all.
    EXPECT_EQ(LauncherSettingsUIManager::Instance(), nullptr) << "the accessor creates nothing";
    engine::GameObject* root = world_.CreateObject("LauncherSettingsUIRoot");
    // The screen is left inactive below the root, so the accessor has to find an object that has
    // not been set up.
    LauncherSettingsUIManager* screen = MakeScreen(root, false);
    EXPECT_EQ(LauncherSettingsUIManager::Instance(), screen);
    EXPECT_EQ(*LocalizationRuntimeManager::LauncherLanguageIndexHook(), 0)
        << "not set up: its starting index";
    // Calling the load directly is enough to bring in the stored language: the hook reads 0 before
    // and 2 after, although the object was not activated.
    screen->LoadUniversalOptions();
    EXPECT_EQ(*LocalizationRuntimeManager::LauncherLanguageIndexHook(), 2);
}

TEST_F(SettingsScreenTest, AStoredLanguageOutOfRangeIsReportedAndEnglishShown) {
    // Replaces the options saved by SetUp. With six languages the valid indices are 0 to 5, so 9
    // is out of range, and the volumes keep their usual values.
    UniversalOptions::SaveUniversalOptions(std::make_shared<UniversalOptions>(9, 0.3f, 0.25f, 0.7f), false,
                                           false, false, false);
    LauncherSettingsUIManager* screen = MakeScreen();
    EXPECT_EQ(screen->GetLanguageIndex(), 0);
    EXPECT_EQ(screen->LanguageText->text, "English");
    EXPECT_TRUE(log_.Has(LogLevel::Error,
                         "LauncherSettingsUIManager :- stored language index 9 is out of range, using 0"));
}

TEST_F(SettingsScreenTest, ATranslatedLabelFollowsTheLanguageAndFallsBackToTheFirstText) {
    engine::GameObject* object = world_.CreateObject("Label");
    // Kept inactive until the translations are assigned, because the label picks its text when it
    // is activated.
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    auto* translator = object->AddComponent<LauncherTextTranslator>();
    translator->Translations = {"Back", "Retour", "Zurück"};
    object->SetActive(true);
    LocalizationRuntimeManager& localization = LocalizationRuntimeManager::Instance();
    // Language 2 selects the third entry of the list, counting from zero.
    EXPECT_EQ(text->text, "Zurück") << "the runtime's language at creation";
    // The arguments are the old and the new index, and the second one selects the text: 1 gives
    // "Retour". The event is raised directly, so the label is tested without a settings screen.
    localization.OnLanguageChanged.Invoke(2, 1);
    EXPECT_EQ(text->text, "Retour");
    // Index 4 lies beyond the three translations, so the label logs an error and uses entry 0
    // instead of reading past the end.
    localization.OnLanguageChanged.Invoke(1, 4);
    EXPECT_EQ(text->text, "Back");
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Tarnwick Exception - new language id invalid 4 - will set to 0"));
}

}  // namespace
