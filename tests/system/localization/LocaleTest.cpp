/*
 * Runs episode 1's text tables and the components that show them inside a small test world, from
 * reading the files to changing labels, sprites and active objects. Locale loads the tables, takes
 * the framework's language number in its first frame and raises OnLanguageChanged when the
 * language really changes. Components apply the current language when they start or are shown, on
 * that event, or both, and the tests separate these paths. Many steps therefore depend on order:
 * fields before activation, and a world step before first-frame results are read. The last test
 * uses a world of its own and covers episode 2's action list references.
 */
#include "localization/ep01/Locale.h"

#include <gtest/gtest.h>

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework_integration/ep01/SystemSeams.h"
#include "localization/ep01/LocalizationObjectEnable.h"
#include "localization/ep01/LocalizationRoomNameLabelUpdate.h"
#include "localization/ep01/LocalizationUIGraphicsAssign.h"
#include "localization/ep01/LocalizationUITextAssign.h"
#include "localization/ep02/LocalizationALReferences.h"

using engine::LogLevel;
using VTL_Episode01::LanguageData;
using VTL_Episode01::Locale;

namespace {

// Records the key of each raised language event in order, so that both missing and surplus events
// show up.
struct LanguageJournal {
    std::vector<std::string> keys;
    void OnChanged(LanguageData language) { keys.push_back(language.Key); }
};

// Episode 1's tables: "locale/files" names two files; English and Spanish have texts, the other four
// languages only their folders.
class LocaleTest : public ::testing::Test {
protected:
    // Everything here must exist before a Locale is created, since it reads the tables from these
    // files. The file list mixes line endings and has a blank line, which must not count as a
    // file.
    void SetUp() override {
        Qv_Episode01::SystemSeams::Install();
        world.WriteContent("Resources/locale/files.txt", "menus.txt\r\n\r\nrooms.txt\n");
        // Each line tries one rule: a comment, blanks and capitals around a key, the two
        // substitutes for line break and space, a surplus field, a repeated key, a missing
        // separator and placeholders. The last entry also proves that reading goes on after the
        // bad line.
        world.WriteContent("Resources/locale/en/menus.txt",
                           "# menus\n"
                           "   Menus.Play ;  Play the game  \n"
                           "menus.credits;Thanks$newline$for^playing\n"
                           "menus.two;first;second\n"
                           "menus.play;Repeated\n"
                           "no semicolon here\n"
                           "greet;Hello {0}, {1}\n");
        world.WriteContent("Resources/locale/en/rooms.txt", "room.name.;Square\n");
        world.WriteContent("Resources/locale/sp/menus.txt", "menus.play;Jugar\n");
        world.WriteContent("Resources/locale/sp/rooms.txt", "room.name.;Plaza\n");
        for (const char* folder : {"it", "fr", "ge", "ru"}) {
            world.WriteContent(std::string("Resources/locale/") + folder + "/menus.txt", "");
            world.WriteContent(std::string("Resources/locale/") + folder + "/rooms.txt", "");
        }
        // Set again for every test, because other tests here change it to 1 or 5 through the same
        // static call.
        adventure::FrameworkOptions<adventure::Ep<1>>::SetLanguageNumber(0);
    }

    Locale& PlaceLocale() {
        auto* locale = world.CreateWith<Locale>("Locale");
        // The step runs the first frame, in which the Locale takes over the framework's language
        // number.
        world.Step();
        return *locale;
    }

    engine::testing::TestWorld world;
    // Declared after the world, so it is built later and destroyed earlier, and captures what is
    // logged while a test runs.
    engine::LogCapture log;
};

TEST_F(LocaleTest, TablesAreReadWithTheirRulesAndBadLinesReported) {
    Locale& locale = PlaceLocale();
    // Six languages are counted, including the four whose files are empty.
    ASSERT_EQ(locale.Values.size(), 6u);
    EXPECT_EQ(Locale::Get("MENUS.PLAY"), "Play the game") << "keys in any capitalisation";
    EXPECT_EQ(Locale::Get("menus.credits"), "Thanks\nfor playing");
    EXPECT_EQ(Locale::Get("menus.two"), "first") << "the text ends at the next ';'";
    EXPECT_EQ(Locale::Get("room.name."), "Square") << "every listed file";
    EXPECT_EQ(Locale::Get("greet", "Ann", 3), "Hello Ann, 3");
    EXPECT_EQ(Locale::Get("greet"), "Hello {0}, {1}") << "unformatted without arguments";
    // "   Menus.Play " is trimmed and lower-cased to menus.play, so the later line counts as a
    // repeat. The first text stays.
    EXPECT_TRUE(log.Has(LogLevel::Info, "Duplicate key: menus.play"));
    // Lines are counted from 1 and the comment line is included, which makes the bad line number
    // 6.
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "Locale :- line 6 of \"locale/en/menus\" has no \";\", skipped: \"no semicolon here\""));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Loaded All Languages"));
    // The second argument is the language index. Spanish, index 1, has menus.play but no
    // menus.credits, and English does not fill the gap.
    EXPECT_TRUE(locale.ContainsKey("menus.play", 1));
    EXPECT_FALSE(locale.ContainsKey("menus.credits", 1));
}

TEST_F(LocaleTest, MissingKeysComeBackLowerCasedAndNumbersSilently) {
    PlaceLocale();
    // Loading has already reported the repeated key and the bad line, so the log must be emptied
    // before silence can be checked.
    log.Clear();
    EXPECT_EQ(Locale::Get("1234"), "1234");
    // The blanks survive: a key that reads as a number is handed back exactly as given, while
    // other missing keys come back lower-cased with an error.
    EXPECT_EQ(Locale::Get(" -12 "), " -12 ");
    EXPECT_TRUE(log.Entries().empty()) << "number keys pass without a report";
    EXPECT_EQ(Locale::Get("Menus.Missing"), "menus.missing");
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Locale: ID for key \"menus.missing\" not found - faled to parse to int."));
    // Written straight into the field, past SetLanguage, to reach an index outside the six
    // languages. The lookup returns the key and logs the index.
    Locale::Instance().CurrentLanguageIndex = 9;
    EXPECT_EQ(Locale::Get("menus.play"), "menus.play");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid language index 9"));
}

TEST_F(LocaleTest, TheLocaleFollowsTheFrameworksLanguageNumberFromItsFirstFrame) {
    adventure::FrameworkOptions<adventure::Ep<1>>::SetLanguageNumber(1);
    auto* locale = world.CreateWith<Locale>("Locale");
    EXPECT_EQ(Locale::Get("menus.play"), "Play the game") << "English until its first frame";
    LanguageJournal journal;
    const auto listener =
        Brindlemark::SafeEventListener<LanguageData>::Bind<&LanguageJournal::OnChanged>(&journal);
    // Added before the first step, because the switch from English to Spanish happens in that
    // frame and raises the first event.
    locale->OnLanguageChanged.AddListener(listener);
    world.Step();
    EXPECT_EQ(Locale::Get("menus.play"), "Jugar");
    adventure::FrameworkOptions<adventure::Ep<1>>::SetLanguageNumber(5);
    locale->SetLanguage(5);
    // The key names the language that index 5 has just selected, so this call changes nothing and
    // adds no third entry.
    locale->SetLanguage("language.russian");
    EXPECT_EQ(journal.keys, (std::vector<std::string>{"language.spanish", "language.russian"}))
        << "setting the current language again raises nothing";
    EXPECT_EQ(locale->GetCurrentLanguage().FolderName, "ru");
    EXPECT_EQ(locale->GetLanguageCount(), 6);
    // The listener points at the local journal, which ends with this function while the world
    // lives on in the fixture.
    locale->OnLanguageChanged.RemoveListener(listener);
}

TEST_F(LocaleTest, ASceneWithoutLocaleGetsAForcedOneAndASecondDestroysItself) {
    // Asking for the raw instance creates nothing. The lookup that follows does: it logs an error,
    // places a replacement object and still answers from the tables.
    EXPECT_EQ(Locale::RawInstance(), nullptr);
    EXPECT_EQ(Locale::Get("menus.play"), "Play the game");
    EXPECT_TRUE(log.Has(LogLevel::Error, "LOCALE FORCED"));
    ASSERT_NE(engine::GameObject::Find("Locale FORCED"), nullptr);
    world.CreateWith<Locale>("Second");
    // The second Locale is gone after this step; the first one stays in charge.
    world.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Double locale"));
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

TEST_F(LocaleTest, TextAndObjectComponentsFollowTheLanguage) {
    Locale& locale = PlaceLocale();
    engine::GameObject* label = world.CreateObject("Label");
    // Kept inactive until the fields are set, so the component does not become active without its
    // text and key.
    label->SetActive(false);
    auto* text = label->AddComponent<engine::Text>();
    auto* assign = label->AddComponent<VTL_Episode01::LocalizationUITextAssign>();
    assign->UIText = text;
    assign->Name = "menus.play";
    label->SetActive(true);
    world.Step();
    EXPECT_EQ(text->text, "Play the game");

    engine::GameObject* english = world.CreateObject("English");
    engine::GameObject* spanish = world.CreateObject("Spanish");
    engine::GameObject* switcher = world.CreateObject("Switcher");
    switcher->SetActive(false);
    auto* enable = switcher->AddComponent<VTL_Episode01::LocalizationObjectEnable>();
    // The position in the list is the language index: 0 shows the English object and 1 the Spanish
    // one, with the other switched off.
    enable->Objects = {english, spanish};
    switcher->SetActive(true);
    EXPECT_TRUE(english->ActiveSelf());
    EXPECT_FALSE(spanish->ActiveSelf());
    enable->SetEnabled(false);
    // Disabling does not end the subscription, so enabling again tries to add the same listener
    // and is refused with a warning. The same lasting subscription lets the component react below
    // while disabled.
    enable->SetEnabled(true);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Prevented adding duplicate listener.")) << "one subscription";
    enable->SetEnabled(false);

    locale.SetLanguage(1);
    EXPECT_EQ(text->text, "Jugar");
    EXPECT_FALSE(english->ActiveSelf()) << "applied also while disabled";
    EXPECT_TRUE(spanish->ActiveSelf());
}

TEST_F(LocaleTest, ATextOrButtonHiddenWhileTheLanguageChangedShowsTheNewOneWhenShownAgain) {
    Locale& locale = PlaceLocale();
    engine::GameObject* menu = world.CreateObject("Menu");
    auto* text = world.CreateWith<engine::Text>("Label", menu);
    auto* assign = text->GetGameObject()->AddComponent<VTL_Episode01::LocalizationUITextAssign>();
    assign->UIText = text;
    assign->Name = "menus.play";
    auto* image = world.CreateWith<engine::Image>("Quit", menu);
    auto* graphics = image->GetGameObject()->AddComponent<VTL_Episode01::LocalizationUIGraphicsAssign>();
    graphics->UIImage = image;
    // The inner lists are empty and no button is assigned, so only the image's own sprite is in
    // play.
    graphics->SpriteDataPerLanguage = {{"en", {}}, {"sp", {}}};
    world.Step();
    ASSERT_EQ(text->text, "Play the game");
    ASSERT_EQ(image->sprite, "en");

    // Hiding the parent also deactivates both children. Unlike the object switcher above, the text
    // component misses events while hidden and has to catch up when shown.
    menu->SetActive(false);
    locale.SetLanguage(1);
    EXPECT_EQ(text->text, "Play the game") << "hidden, it heard nothing";
    menu->SetActive(true);
    // No world step lies between showing the menu and this check, so the refresh happens during
    // activation.
    EXPECT_EQ(text->text, "Jugar");
    EXPECT_EQ(image->sprite, "sp");
}

TEST_F(LocaleTest, TheRoomNameGoesIntoTheFrameworksLabelOnLanguageChanges) {
    using Menu = Qv_Episode01::FrameworkMenu;
    engine::GameObject* engineObject = world.CreateObject("GameEngine");
    auto* menus = engineObject->AddComponent<Qv_Episode01::FrameworkPlayerMenus>();
    auto menu = std::make_unique<Menu>();
    menu->title = "RoomName";
    auto name = std::make_unique<Qv_Episode01::FrameworkMenuLabel>();
    name->title = "Name";
    // The plain pointer is taken before ownership moves into the menu, and stays valid as long as
    // the menu keeps the element.
    auto* label = name.get();
    menu->elements.push_back(std::move(name));
    menus->menus.push_back(std::move(menu));
    // Drops what the locator may have cached earlier, so that the menus built here are found. The
    // updater is given no reference to the label and must reach it through them.
    Qv_Episode01::FrameworkServiceLocator::ClearCache();
    Locale& locale = PlaceLocale();
    auto* update = world.CreateWith<VTL_Episode01::LocalizationRoomNameLabelUpdate>("RoomName");
    world.Step();
    EXPECT_EQ(label->label, "") << "written only on language events";
    locale.SetLanguage(1);
    EXPECT_EQ(label->label, "Plaza");
    engine::Object::Destroy(update->GetGameObject());
    // The step completes the destruction. Were the updater still listening, switching back to
    // English would write "Square" over "Plaza".
    world.Step();
    locale.SetLanguage(0);
    EXPECT_EQ(label->label, "Plaza") << "a destroyed updater writes no more";
}

TEST_F(LocaleTest, AGraphicsButtonTakesItsLanguagesSpritesAndSwitchesControlsOnClick) {
    Locale& locale = PlaceLocale();
    engine::GameObject* object = world.CreateObject("Graphics");
    object->SetActive(false);
    auto* button = object->AddComponent<engine::Button>();
    auto* image = object->AddComponent<engine::Image>();
    auto* other = world.CreateWith<engine::Button>("Other");
    auto* hidden = world.CreateWith<engine::Image>("Hidden");
    // Starts disabled so that the click has a visible effect on it.
    hidden->SetEnabled(false);
    auto* assign = object->AddComponent<VTL_Episode01::LocalizationUIGraphicsAssign>();
    assign->UIButton = button;
    assign->UIImage = image;
    assign->ButtonsToDisable = {other};
    assign->OnClickDisableGraphics = {image};
    assign->OnClickEnableGraphics = {hidden};
    // The first string of an entry serves as both the language's folder name and the normal
    // sprite. The second inner name becomes the pressed sprite, as checked after the switch to
    // Spanish.
    assign->SpriteDataPerLanguage = {{"en", {"en_high", "en_pressed", "en_off"}},
                                     {"sp", {"sp_high", "sp_pressed", "sp_off"}}};
    object->SetActive(true);
    world.Step();
    EXPECT_EQ(image->sprite, "en");
    locale.SetLanguage(1);
    EXPECT_EQ(image->sprite, "sp");
    EXPECT_EQ(button->spriteState.pressedSprite, "sp_pressed");
    // One press does three things: it locks the listed buttons, disables the first list of
    // graphics and enables the second.
    ASSERT_TRUE(button->Press());
    EXPECT_FALSE(other->interactable);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_TRUE(hidden->IsEnabled());
    // Gives the locked buttons back their interactable state; without this call they would stay
    // locked after the click.
    assign->RevertInteractable();
    EXPECT_TRUE(other->interactable);
}

TEST(LocalizationALReferences, OneRunActionListStepPerListedAsset) {
    engine::testing::TestWorld world;
    using Asset = Qv_Episode02::FrameworkActionListAsset;
    auto* interaction = world.CreateWith<Qv_Episode02::FrameworkInteraction>("Door");
    // The component sits on the interaction's own object and is handed no reference to it, so it
    // has to find the interaction there.
    auto* references = interaction->GetGameObject()->AddComponent<VTL_Episode02::LocalizationALReferences>();
    references->ActionListsToLocalize = {std::make_shared<Asset>(), std::make_shared<Asset>()};
    references->UpdateReferences();
    // Stops the test on a wrong count, since the loop below indexes the actions directly.
    ASSERT_EQ(interaction->actions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* step = dynamic_cast<Qv_Episode02::FrameworkRunActionListAction*>(interaction->actions[i].get());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->listSource, Qv_Episode02::FrameworkRunActionListAction::ListSource::AssetFile);
        // The two assets are separate objects, so equal pointers prove that the steps refer to the
        // listed assets themselves and keep their order.
        EXPECT_EQ(step->invActionList, references->ActionListsToLocalize[i]);
    }
    references->ClearReferences();
    EXPECT_TRUE(interaction->actions.empty());
}

}  // namespace
