/*
 * Checks the small presentation components of the four episodes: credits, fades, comic pages,
 * loading screens, menu buttons, speech boxes and portraits. A test builds the few objects a
 * component refers to, fills its public fields, starts it by a call, a frame or by switching its
 * object on, and then reads the resulting position, alpha, colour, sprite or text. Where episodes
 * differ, the same steps run on the variants side by side. Components that depend on the adventure
 * framework get a stand-alone copy of it for their episode, created before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ApplicationOpenUrlEffect.h"
#include "ui/ep01/MenuBackButton.h"
#include "ui/ep01/MenuButton.h"
#include "ui/ep01/PortraitController.h"
#include "ui/ep01/PresentationComponents.h"
#include "ui/ep01/UIFade.h"
#include "ui/ep02/MainMenuCanvasManager.h"
#include "ui/ep02/PresentationComponents.h"
#include "ui/ep03/PresentationComponents.h"
#include "ui/ep04/PresentationComponents.h"

using engine::LogLevel;

namespace {

// Checked while compiling: the first episode's canvas group fade has no fade out and its credits
// have no skip button, unlike the later variants named here. Merging the variants would break the
// build at this point.
static_assert(!VTL_Episode01::FadeCanvasGroup::CanFadeOut && VTL_Episode02::FadeCanvasGroup::CanFadeOut);
static_assert(!VTL_Episode01::CreditsController::HasSkipButton &&
              Qv_Episode03::CreditsController::HasSkipButton);

class PresentationTest : public ::testing::Test {
protected:
    // Scene data names components by strings such as Qv_Episode03.VTLComicBoxesFader, so the types
    // have to be registered before a test loads a scene.
    void SetUp() override { RegisterGameTypes(); }

    // A framework copy's scene changer and global variables, found by the copy's service locator.
    template <class E>
    void FrameworkCopy(const std::string& previousScene) {
        // The name carries the episode number, giving Copy4 for the fourth, so copies of several
        // episodes can stand in one world. The cache is cleared last, so that the next lookup
        // finds the components just added and not ones remembered from an earlier copy.
        engine::GameObject* copy = world.CreateObject("Copy" + std::to_string(E::episode));
        copy->AddComponent<adventure::FrameworkSceneChanger<E>>()->previousSceneInfo.name = previousScene;
        copy->AddComponent<adventure::FrameworkRuntimeVariables<E>>();
        adventure::FrameworkServiceLocator<E>::ClearCache();
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(PresentationTest, TheCreditsRollFromBelowTheAreaToTheContentsHeightInScaledTime) {
    auto* area = world.CreateWith<engine::RectTransform>("Area");
    area->sizeDelta = {1920.0f, 600.0f};
    auto* content = world.CreateWith<engine::RectTransform>("Content", area->GetGameObject());
    content->sizeDelta = {1920.0f, 1400.0f};
    // The content begins away from the start position, with an x of 12, to show that
    // StartScrolling sets y itself and leaves x alone.
    content->anchoredPosition = {12.0f, 300.0f};
    auto* skip = world.CreateWith<engine::Button>("Skip");
    skip->GetGameObject()->SetActive(false);
    auto* credits = world.CreateWith<VTL_Episode04::CreditsController>("Credits");
    credits->Parent = area;
    credits->MyRect = content;
    credits->SkipButton = skip;

    credits->StartScrolling();
    // The start is minus the area's height, -600, which puts the content just below the area. The
    // end is the content's own height, 1400. That makes 2000 units in the expected 40 seconds, or
    // 50 units a second.
    EXPECT_EQ(content->anchoredPosition.y, -600.0f);
    EXPECT_EQ(content->anchoredPosition.x, 12.0f);
    EXPECT_TRUE(skip->GetGameObject()->ActiveSelf());
    // A framework pause holds the roll.
    engine::Time::SetTimeScale(0.0);
    world.RunFor(5.0);
    EXPECT_EQ(content->anchoredPosition.y, -600.0f);
    engine::Time::SetTimeScale(1.0);
    // Taken after the pause, so the 5 seconds at time scale 0 do not count. The limit of 41
    // seconds leaves one second of slack over the expected 40.
    const double start = engine::Time::ScaledTime();
    ASSERT_TRUE(world.RunUntil([&] { return content->anchoredPosition.y >= 1400.0f; }, 41.0));
    EXPECT_NEAR(engine::Time::ScaledTime() - start, 40.0, 2.0 / 60.0);
    const float end = content->anchoredPosition.y;
    world.RunFor(1.0);
    EXPECT_EQ(content->anchoredPosition.y, end) << "the roll stops at the end";

    // Starting again after a finished roll goes back to the beginning: after one second the
    // content is near -550.
    credits->StartScrolling();
    world.RunFor(1.0);
    EXPECT_GT(content->anchoredPosition.y, -600.0f);
    credits->StopScrollingAndHide();
    world.RunFor(1.0);
    // A roll that was still running would have moved about 50 units during the last second, so an
    // exact -600 shows that it has stopped as well as been put back.
    EXPECT_EQ(content->anchoredPosition.y, -600.0f);
    credits->PlayEndActionList();
    EXPECT_FALSE(skip->GetGameObject()->ActiveSelf());
}

TEST_F(PresentationTest, CanvasGroupFadesStepInScaledTimeAndAZeroDurationEndsAtOnce) {
    auto* group = world.CreateWith<engine::CanvasGroup>("Panel");
    auto* fade = group->GetGameObject()->AddComponent<Qv_Episode03::FadeCanvasGroup>();
    fade->CanvasGroup = group;
    // The group is hidden on its first frame. Running that frame before FadeIn keeps the hiding
    // from interfering with the fade under test.
    world.Step();
    EXPECT_EQ(group->alpha, 0.0f) << "hidden on start";

    fade->FadeIn();
    EXPECT_EQ(group->alpha, 0.0f);
    world.RunFor(0.5);
    // Half of the default duration of 1 second gives alpha 0.5. One frame at 60 a second changes
    // alpha by about 0.017, which the tolerance of 0.02 covers.
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    engine::Time::SetTimeScale(0.0);
    world.RunFor(2.0);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f) << "stands still while the time scale is 0";
    engine::Time::SetTimeScale(1.0);
    // Together with the 0.5 seconds before the stop this makes 1.1 seconds of scaled time, just
    // past the end of the fade, where alpha must be exactly 1.
    world.RunFor(0.6);
    EXPECT_EQ(group->alpha, 1.0f);

    fade->FadeOutDuration = 2.0f;
    fade->FadeOut();
    EXPECT_EQ(group->alpha, 1.0f);
    world.RunFor(1.0);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    world.RunFor(1.1);
    EXPECT_EQ(group->alpha, 0.0f);

    // With a duration of 0 no frame is needed: alpha goes from 0 to 1 within the call. Dividing
    // elapsed time by this duration would not work, so zero has to stay a case of its own.
    fade->FadeInDuration = 0.0f;
    fade->FadeIn();
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(PresentationTest, AColourFadeInHeldAndOutWithTheDefaults) {
    auto* image = world.CreateWith<engine::Image>("Graphic");
    image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto* fade = image->GetGameObject()->AddComponent<VTL_Episode01::UIFade>();
    fade->UIGraphic = image;
    // With the defaults the fade takes 1 second in, 1 second held and 1 second out. The checks
    // fall at 0.5, 1.05, 1.95, 2.55 and 3.1 seconds. At 2.55 the nominal alpha is 0.45, which is
    // why that check allows 0.05 instead of 0.02.
    fade->StartFadeInOut();
    world.RunFor(0.5);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    world.RunFor(0.55);
    EXPECT_EQ(image->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "white opaque after 1 second";
    world.RunFor(0.9);
    EXPECT_EQ(image->color.a, 1.0f) << "held";
    world.RunFor(0.6);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    world.RunFor(0.55);
    EXPECT_EQ(image->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.0f})) << "transparent white after 3 seconds";
}

TEST_F(PresentationTest, TheComicPanelsFadeOutAreThoseOfTheActiveChildrenAtCreation) {
    engine::GameObject* page = world.CreateObject("Page");
    auto panel = [&](const char* name, bool active) {
        auto* group = world.CreateWith<engine::CanvasGroup>(name, page);
        auto* fade = group->GetGameObject()->AddComponent<VTL_Episode04::FadeCanvasGroup>();
        fade->CanvasGroup = group;
        // Hiding on start would bring the panels to alpha 0 by itself, and the test could not tell
        // that from the fade out.
        fade->HideOnStart = false;
        fade->FadeOutDuration = 0.5f;
        group->GetGameObject()->SetActive(active);
        return group;
    };
    auto* first = panel("First", true);
    auto* hidden = panel("Hidden", false);
    auto* second = panel("Second", true);
    // Added after the panels, because the list is filled when the component is created; no frame
    // runs before the size is checked. The inactive panel is left out and keeps alpha 1 when the
    // page fades. The order of the list follows the order of the children.
    auto* fader = page->AddComponent<VTL_Episode04::VTLComicBoxesFader>();
    ASSERT_EQ(fader->ComicBoxes.size(), 2u);
    EXPECT_EQ(fader->ComicBoxes[0]->GetGameObject(), first->GetGameObject());
    EXPECT_EQ(fader->ComicBoxes[1]->GetGameObject(), second->GetGameObject());
    fader->FadeComicBoxes();
    world.RunFor(0.6);
    EXPECT_EQ(first->alpha, 0.0f);
    EXPECT_EQ(second->alpha, 0.0f);
    EXPECT_EQ(hidden->alpha, 1.0f);
}

// Opened with its scene, the page wakes before its panels are active in the hierarchy; it still takes the
// panels that are active themselves.
TEST_F(PresentationTest, AComicPageOpenedWithItsSceneTakesItsActivePanels) {
    // The page and its panels come from one scene file, so the fader cannot be added after the
    // panels as in the test before. The list must still hold First and Second and leave out the
    // child marked inactive.
    ASSERT_TRUE(world.WriteScenes({{"Comic", R"({"objects": [{"name": "Page", "components": [
      {"type": "Qv_Episode03.VTLComicBoxesFader"}], "children": [
      {"name": "First", "components": [{"type": "Qv_Episode03.FadeCanvasGroup"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Qv_Episode03.FadeCanvasGroup"}]},
      {"name": "Second", "components": [{"type": "Qv_Episode03.FadeCanvasGroup"}]}]}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Comic"));
    world.Step();
    const auto* fader = engine::Object::FindObjectOfType<Qv_Episode03::VTLComicBoxesFader>();
    ASSERT_NE(fader, nullptr);
    ASSERT_EQ(fader->ComicBoxes.size(), 2u);
    EXPECT_EQ(fader->ComicBoxes[0]->GetGameObject()->Name(), "First");
    EXPECT_EQ(fader->ComicBoxes[1]->GetGameObject()->Name(), "Second");
}

// Runs one episode's adjuster on a fresh overlay and four texts. The overlay starts in the state
// opposite to the expected one and the texts start grey, so a component that does nothing fails in
// both cases. A white screen needs black text; otherwise the texts get the default engine::Color.
// The fields are filled before the step, in which the adjuster does its work.
template <class Adjuster>
void ExpectLoadScreen(engine::testing::TestWorld& world, bool white) {
    auto* overlay = world.CreateWith<engine::SpriteRenderer>("WhiteOverlay");
    overlay->SetEnabled(!white);
    auto* adjuster = world.CreateWith<Adjuster>("LoadScreen");
    adjuster->WhiteOverlay = overlay->GetGameObject();
    engine::Text* texts[4];
    for (int i = 0; i < 4; ++i) {
        texts[i] = world.CreateWith<engine::Text>("Text" + std::to_string(i + 1));
        texts[i]->color = {0.5f, 0.5f, 0.5f, 1.0f};
    }
    adjuster->Text1 = texts[0];
    adjuster->Text2 = texts[1];
    adjuster->Text3 = texts[2];
    adjuster->Text4 = texts[3];
    world.Step();
    EXPECT_EQ(overlay->IsEnabled(), white);
    const engine::Color expected = white ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : engine::Color{};
    for (const engine::Text* text : texts) {
        EXPECT_EQ(text->color, expected);
    }
}

TEST_F(PresentationTest, TheLoadingScreenTurnsWhiteOnlyAfterTheTriggerScene) {
    // The previous scene is what decides, so both copies are set up before an adjuster runs. The
    // two episodes have different previous scenes in the same world, and each adjuster must follow
    // the copy of its own episode.
    FrameworkCopy<adventure::Ep<4>>("Binary Choice");
    FrameworkCopy<adventure::Ep<3>>("Forest");
    ExpectLoadScreen<VTL_Episode04::VTLLoadScreenAdjuster>(world, true);
    ExpectLoadScreen<Qv_Episode03::VTLLoadScreenAdjuster>(world, false);
}

TEST_F(PresentationTest, TheMenuButtonsGlowWhileTheirGlobalBooleansAreSet) {
    FrameworkCopy<adventure::Ep<4>>("");
    // Boolean 8 belongs to the inventory button and boolean 5 to the paper city button. Giving
    // them different values shows that the two are not mixed up.
    adventure::FrameworkGlobalVariables<adventure::Ep<4>>::SetBooleanValue(8, true);
    adventure::FrameworkGlobalVariables<adventure::Ep<4>>::SetBooleanValue(5, false);
    auto* inventory = world.CreateWith<engine::Animator>("Inventory");
    auto* paperCity = world.CreateWith<engine::Animator>("PaperCity");
    engine::GameObject* menu = world.CreateObject("InGameMenu");
    // The menu is switched off before the component is added, so that the component is enabled
    // only once both animators are assigned.
    menu->SetActive(false);
    auto* glow = menu->AddComponent<VTL_Episode04::InGameUIButtonsAnimator>();
    glow->InventoryButtonFramework = inventory;
    glow->PaperCityButtonFramework = paperCity;
    menu->SetActive(true);
    EXPECT_EQ(inventory->CurrentStateName(), "glow");
    EXPECT_EQ(paperCity->CurrentStateName(), "idle");
    menu->SetActive(false);
    // Changed while the menu is off; the new value takes effect when the menu is enabled again.
    adventure::FrameworkGlobalVariables<adventure::Ep<4>>::SetBooleanValue(5, true);
    menu->SetActive(true);
    EXPECT_EQ(paperCity->CurrentStateName(), "glow") << "read again each time it is enabled";
}

TEST_F(PresentationTest, TheSpeechBoxResetSkipsAMissingPortraitOnlyInEpisodeFour) {
    // The cleaner resets when its object is enabled, so the fields are filled first and the object
    // is then switched off and on. The parameter is auto because the episodes' cleaners are
    // separate types. The text is returned, and the portrait is checked by the caller.
    auto reset = [&](auto* cleaner, engine::Image* portrait) {
        auto* text = world.CreateWith<engine::Text>("Speech");
        text->SetText("last words");
        cleaner->CurrentPortraitImg = portrait;
        cleaner->CurrentDialogTxt = text;
        cleaner->DefaultPortraitSprite = "Narrator";
        cleaner->DefaultDialogString = "...";
        cleaner->GetGameObject()->SetActive(false);
        cleaner->GetGameObject()->SetActive(true);
        return text->text;
    };
    auto* portrait = world.CreateWith<engine::Image>("Portrait");
    EXPECT_EQ(reset(world.CreateWith<VTL_Episode02::SubtitlesCleaner>("Ep2"), portrait), "...");
    EXPECT_EQ(portrait->sprite, "Narrator");
    // In episode two a missing portrait stops the whole reset, so the old text stays. Episode four
    // passes over the portrait and still resets the text.
    EXPECT_EQ(reset(world.CreateWith<VTL_Episode02::SubtitlesCleaner>("Ep2"), nullptr), "last words");
    EXPECT_EQ(reset(world.CreateWith<VTL_Episode04::SubtitlesCleaner>("Ep4"), nullptr), "...");
}

TEST_F(PresentationTest, EpisodeOnesMenuButtonsAndPortrait) {
    auto menuButton = [&](const char* name, bool active) {
        auto* button = world.CreateWith<engine::Button>(name);
        button->GetGameObject()->AddComponent<VTL_Episode01::MenuButton>();
        // Both buttons start locked, so an interactable one afterwards was reached by
        // EnableMenuButtons. The inactive button must stay locked.
        button->SetInteractable(false);
        button->GetGameObject()->SetActive(active);
        return button;
    };
    auto* shown = menuButton("Shown", true);
    auto* hidden = menuButton("Hidden", false);
    world.CreateWith<VTL_Episode01::MenuBackButton>("Back")->EnableMenuButtons();
    EXPECT_TRUE(shown->IsInteractable());
    EXPECT_FALSE(hidden->IsInteractable());

    const std::string scene = engine::SceneManager::GetActiveScene()->Name();
    auto portrait = [&](const std::string& sceneName) {
        auto* image = world.CreateWith<engine::Image>("Portrait");
        image->sprite = "Everyday";
        // Inactive until the scene name and the sprite are set, as the controller acts when it is
        // enabled. It swaps the sprite if SceneName equals the active scene's name and otherwise
        // leaves "Everyday" in place.
        image->GetGameObject()->SetActive(false);
        auto* controller = image->GetGameObject()->AddComponent<VTL_Episode01::PortraitController>();
        controller->SceneName = sceneName;
        controller->Portrait = "Special";
        image->GetGameObject()->SetActive(true);
        return image->sprite;
    };
    EXPECT_EQ(portrait(scene), "Special");
    EXPECT_EQ(portrait("Elsewhere"), "Everyday");
}

TEST_F(PresentationTest, OpeningAnAddressIsLoggedAndHandedToThePlatform) {
    auto* effect = world.CreateWith<ApplicationOpenUrlEffect>("Link");
    effect->Url = "https://example.org/vantrell";
    // Two log lines are expected: a warning from the effect itself and an info line from the
    // platform layer, which in this setting reports the address without launching it.
    effect->GoToPresetURL();
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Tnw - ApplicationOpenUrlEffect - Opening \"https://example.org/vantrell\""));
    EXPECT_TRUE(log.Has(LogLevel::Info, "OpenURL (not launched): https://example.org/vantrell"));
    world.CreateWith<VTL_Episode02::MainMenuCanvasManager>("MainMenu")->LoadNextScene();
    EXPECT_TRUE(log.Contains("Calling MainMenuCanvasManager "));
}

}  // namespace
