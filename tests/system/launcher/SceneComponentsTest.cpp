/*
 * Drives small scene components inside a test world and checks what they do to objects, texts,
 * events and sprites. The fixture registers the game types, writes two empty scenes and enters
 * "Room" before a test begins. Components are made on inactive objects, so a test can fill in
 * their fields first; activation or a direct call then sets them to work. Later changes reach them
 * through shared state: the target platform in the application manager, the active scene and the
 * saved universal options. The log is captured for the whole test, because some outcomes show only
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/ApplicationManager.h"
#include "core/BuildSettings.h"
#include "core/BuildVersionText.h"
#include "core/CrossPlatformObjectEnabling.h"
#include "core/CustomEventTrigger.h"
#include "core/PerPlatformObjectEnabling.h"
#include "core/PlatformDependedBehaviour.h"
#include "core/ep01/AllowObjectInScenes.h"
#include "core/ep01/DelayedDestroyOnStart.h"
#include "core/ep01/ObjectDeactivator.h"
#include "core/ep04/ChildActivator.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/NavigableMenuInputManager.h"
#include "launcher/Ep01LauncherButtonTranslator.h"
#include "localization/UniversalOptions.h"

namespace {

using engine::LogLevel;
using Archetype = CrossPlatformObjectEnabling::PlatformArchetype;

class SceneComponentsTest : public ::testing::Test {
protected:
    // Types are registered before the scenes are written and loaded. The step after LoadScene lets
    // the load take place, so tests start with "Room" as the active scene. A failed ASSERT_TRUE
    // here ends the set-up, and the test body does not run.
    void SetUp() override {
        RegisterGameTypes();
        ASSERT_TRUE(world_.WriteScenes({{"Room", R"({"objects": []})"}, {"Hall", R"({"objects": []})"}}));
        engine::SceneManager::LoadScene("Room");
        world_.Step();
    }
    // An inactive object with the component, so that a test sets its fields before it is created.
    template <class T>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        // The object is switched off before AddComponent, so whatever the component does on
        // activation waits for the test's own SetActive(true). Only the component is returned; the
        // test reaches the object through GetGameObject().
        engine::GameObject* object = world_.CreateObject(name, parent);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    ApplicationManager& Application() { return ApplicationManager::Instance(); }

    engine::testing::TestWorld world_;
    engine::LogCapture log_;
};

TEST_F(SceneComponentsTest, PlatformClassesAndTheUnknownPlatform) {
    // Each platform class appears at least once, and Unknown is the fallback case: it is treated
    // as Standalone.
    const std::pair<TargetPlatform, Archetype> cases[] = {
        {TargetPlatform::Windows, Archetype::Standalone}, {TargetPlatform::Linux, Archetype::Standalone},
        {TargetPlatform::Android, Archetype::Mobile},     {TargetPlatform::iOS, Archetype::Mobile},
        {TargetPlatform::Xbox, Archetype::Console},       {TargetPlatform::Switch, Archetype::Console},
        {TargetPlatform::Unknown, Archetype::Standalone}};
    for (const auto& [platform, archetype] : cases) {
        EXPECT_EQ(CrossPlatformObjectEnabling::GetPlatformArchetype(platform), archetype)
            << static_cast<int>(platform);
    }
    // A count of exactly one means that the six known platforms passed without this message and
    // that only the Unknown row logged it.
    EXPECT_EQ(log_.Count(LogLevel::Error, "Unknown platform archetype: Unknown returning Standalone"), 1u);
}

TEST_F(SceneComponentsTest, ObjectsFollowThePlatformClassAndTheMenuIsRebuiltFromTheNextChange) {
    auto* enabling = Make<CrossPlatformObjectEnabling>("Menu");
    engine::GameObject* menu = enabling->GetGameObject();
    engine::GameObject* quit = world_.CreateObject("Quit", menu);
    engine::GameObject* glyphs = world_.CreateObject("Glyphs", menu);
    glyphs->SetActive(false);
    engine::GameObject* nav = world_.CreateObject("Navigation", menu);
    nav->AddComponent<NavigableMenuInputManager>();
    // These are the objects under the component's control. One that is listed here but not in the
    // entry for the current class is switched off: on mobile the entry holds only quit, so glyphs
    // stays off.
    enabling->AllRelevantObjects = {quit, glyphs};
    // Console appears twice on purpose, with different objects, to pin down which entry counts.
    // Standalone has no entry at all, which the change to Windows relies on.
    enabling->ActiveObjectsPerArchetype = {
        {Archetype::Mobile, {quit}}, {Archetype::Console, {glyphs}}, {Archetype::Console, {quit}}};
    menu->SetActive(true);  // the target platform is Android: mobile
    EXPECT_TRUE(quit->ActiveSelf());
    EXPECT_FALSE(glyphs->ActiveSelf());
    EXPECT_NE(enabling->_myMenuInputManager.Get(), nullptr) << "found among the children";

    // The menu stays active from here on, so the new states come from the platform change itself
    // and not from another activation.
    Application().SetCurrentTargetPlatform(TargetPlatform::PS4);
    EXPECT_FALSE(quit->ActiveSelf()) << "the first console entry holds";
    EXPECT_TRUE(glyphs->ActiveSelf());
    Application().SetCurrentTargetPlatform(TargetPlatform::Windows);
    EXPECT_FALSE(quit->ActiveSelf()) << "no standalone entry: nothing changes";
    EXPECT_TRUE(glyphs->ActiveSelf());
    Application().SetCurrentTargetPlatform(TargetPlatform::Android);
    EXPECT_TRUE(quit->ActiveSelf());

    // The step lets the destruction finish before the platform changes once more. A listener still
    // registered at that point would be called for an object that no longer exists.
    engine::Object::Destroy(menu);
    world_.Step();
    Application().SetCurrentTargetPlatform(TargetPlatform::Xbox);  // no listener left behind
}

TEST_F(SceneComponentsTest, ConsoleEventsFireOnlyWhenAChangeCrossesTheConsoleList) {
    auto* behaviour = Make<PlatformDependedBehaviour>("Platform");
    std::vector<std::string> events;
    behaviour->ConsolePlatforms = {TargetPlatform::Xbox, TargetPlatform::PS4};
    behaviour->OnConsolePlatformsActiveEvent.AddListener([&] { events.push_back("console"); });
    behaviour->OnConsolePlatformsDeactiveEvent.AddListener([&] { events.push_back("other"); });
    behaviour->GetGameObject()->SetActive(true);
    // The component takes over the current platform when it is activated, which gives the first
    // change something to be compared with.
    EXPECT_EQ(behaviour->_currentPlatform, TargetPlatform::Android);
    for (TargetPlatform to : {TargetPlatform::Xbox, TargetPlatform::PS4, TargetPlatform::PS4,
                              TargetPlatform::Windows, TargetPlatform::Android}) {
        Application().SetCurrentTargetPlatform(to);
    }
    // Activation on Android, which is not in the list, accounts for the first "other". Xbox enters
    // the list and gives "console"; PS4 and its repetition stay inside and give nothing. Windows
    // leaves the list and gives the second "other", and Android stays outside.
    EXPECT_EQ(events, (std::vector<std::string>{"other", "console", "other"}));
}

TEST_F(SceneComponentsTest, PerPlatformEntriesSwitchOnEachActivationTheLastEntryWinning) {
    auto* perPlatform = Make<PerPlatformObjectEnabling>("PerPlatform");
    engine::GameObject* shown = world_.CreateObject("Shown");
    engine::GameObject* hidden = world_.CreateObject("Hidden");
    hidden->SetActive(false);
    // An entry holds a platform, the objects to show on it and the objects to hide on it. On any
    // other platform the two lists act in reverse, so shown goes off and hidden comes on.
    perPlatform->PerPlatformDataList = {{engine::RuntimePlatform::WindowsPlayer, {shown}, {hidden}}};
    perPlatform->GetGameObject()->SetActive(true);
    EXPECT_FALSE(shown->ActiveSelf()) << "an entry for another platform turns its objects off";
    EXPECT_TRUE(hidden->ActiveSelf());
    perPlatform->GetGameObject()->SetActive(false);
    // The list is applied on activation, hence the switch off and on around this change. Entries
    // run in order: the Windows entry turns shown off, then the Android entry turns it on, and the
    // later one stands.
    perPlatform->PerPlatformDataList.push_back({engine::RuntimePlatform::Android, {shown}, {}});
    perPlatform->GetGameObject()->SetActive(true);
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(SceneComponentsTest, SceneBoundUtilitiesDoWhatTheirScenesAsk) {
    auto* trigger = Make<CustomEventTrigger>("Trigger");
    int invoked = 0;
    trigger->Event.AddListener([&] { ++invoked; });
    // The trigger's object is still inactive: the call alone raises the event, without any
    // activation.
    trigger->InvokeEvent();
    EXPECT_EQ(invoked, 1);

    auto* activator = Make<VTL_Episode04::ChildActivator>("Parent");
    engine::GameObject* child = world_.CreateObject("Child", activator->GetGameObject());
    child->SetActive(false);
    activator->ActivateAllChildren();
    EXPECT_TRUE(child->ActiveSelf());

    auto* deactivator = Make<VTL_Episode01::ObjectDeactivator>("Deactivator");
    engine::GameObject* target = world_.CreateObject("Target");
    deactivator->ObjectToDeactivate = target;
    deactivator->GetGameObject()->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf()) << "an empty scene name matches no scene";
    deactivator->GetGameObject()->SetActive(false);
    // Each activation compares this name with that of the active scene and sets the target to
    // match. "Room" is active, so the second activation turns the target on again, whatever the
    // component's name suggests.
    deactivator->ActiveSceneName = "Room";
    deactivator->GetGameObject()->SetActive(true);
    EXPECT_TRUE(target->ActiveSelf());

    auto* delayed = Make<VTL_Episode01::DelayedDestroyOnStart>("Delayed");
    delayed->DestroyAfter = 0.5f;
    // The Ref turns false once its object is destroyed, so it can still be asked afterwards, when
    // the plain pointer must not be used.
    const engine::Ref<engine::GameObject> delayedObject(delayed->GetGameObject());
    delayedObject->SetActive(true);
    world_.RunFor(0.4);
    EXPECT_TRUE(delayedObject);
    // The two runs add up to 0.6 seconds. The object must outlive the first 0.4 and be gone after
    // the delay of 0.5 has passed.
    world_.RunFor(0.2);
    EXPECT_FALSE(delayedObject);

    auto* version = Make<BuildVersionText>("Version");
    // The text sits on the same object and is added before activation, so that it is there when
    // the version is written.
    auto* text = version->GetGameObject()->AddComponent<engine::Text>();
    version->GetGameObject()->SetActive(true);
    // Either outcome is accepted: the version when build settings are loaded, and an empty text
    // when there are none.
    if (const auto* loaded = Tarnwick::Data::BuildSettings::Instance()) {
        EXPECT_EQ(text->text, loaded->BuildVersion);
    } else {
        EXPECT_EQ(text->text, "");
    }
}

TEST_F(SceneComponentsTest, AnObjectAllowedInSomeScenesGoesWithTheFirstLoadOfAnother) {
    auto* allow = Make<VTL_Episode01::AllowObjectInScenes>("Allowed");
    allow->Levels = {"Room"};
    const engine::Ref<engine::GameObject> object(allow->GetGameObject());
    // Kept across loads, the object would survive both scene changes by itself. Its end after
    // "Hall" is therefore the component's work and not a side effect of the load.
    engine::Object::KeepAcrossLoads(object.Get());
    object->SetActive(true);
    engine::SceneManager::LoadScene("Room");
    world_.Step(2);
    EXPECT_TRUE(object);
    engine::SceneManager::LoadScene("Hall");
    world_.Step(2);
    EXPECT_FALSE(object);
}

TEST_F(SceneComponentsTest, EpisodeOnesLauncherButtonTakesTheArtOfTheSavedLanguage) {
    // The first number is the language, counted from zero in the order of ButtonTranslations: 1
    // picks "fr" and 2 picks "de". It is saved before the activation, which reads it.
    UniversalOptions::SaveUniversalOptions(std::make_shared<UniversalOptions>(1, 1, 1, 1), false, false,
                                           false, false);
    auto* translator = Make<Ep01LauncherButtonTranslator>("Ep01");
    auto* button = translator->GetGameObject()->AddComponent<engine::Button>();
    auto* image = translator->GetGameObject()->AddComponent<engine::Image>();
    button->targetGraphic = image;
    for (const char* code : {"en", "fr", "de"}) {
        translator->ButtonTranslations.push_back(
            {std::string("ep01_") + code, {std::string("hi_") + code, std::string("press_") + code, ""}});
    }
    translator->GetGameObject()->SetActive(true);
    EXPECT_EQ(image->sprite, "ep01_fr");
    EXPECT_EQ(button->spriteState.pressedSprite, "press_fr");
    UniversalOptions::SaveUniversalOptions(std::make_shared<UniversalOptions>(2, 1, 1, 1), false, false,
                                           false, false);
    EXPECT_EQ(image->sprite, "ep01_de") << "the saved options swap the art at once";
    // Index 5 lies beyond the three entries: the button keeps the German art and an info line is
    // logged.
    UniversalOptions::SaveUniversalOptions(std::make_shared<UniversalOptions>(5, 1, 1, 1), false, false,
                                           false, false);
    EXPECT_EQ(image->sprite, "ep01_de");
    EXPECT_TRUE(log_.Has(LogLevel::Info, "Translation doesn't exist."));
}

}  // namespace
