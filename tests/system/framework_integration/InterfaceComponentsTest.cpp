// The framework-bound interface components: the hotspot label, the interaction panel, the inventory exit
// area, the in-game menu switch, the input menu switch, the trigger list and the interaction starter.
#include <gtest/gtest.h>

#include <memory>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/LogCapture.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework_integration/ep01/OnInputMenuStateChanger.h"
#include "framework_integration/ep01/TriggerEnterActionListInteract.h"
#include "framework_integration/ep02/HotspotUIPositioner.h"
#include "framework_integration/ep02/InGameUISwitcher.h"
#include "framework_integration/ep02/InteractionStarter.h"
#include "framework_integration/ep03/HotspotUIPositioner.h"
#include "framework_integration/ep04/InteractionUIPositioner.h"
#include "framework_integration/ep04/OnPointerEnterExitInventory.h"
#include "system/framework_integration/StudioCopyWorld.h"
#include "system/input/InputTestWorld.h"

namespace {

using studio_test::MarkStep;
using studio_test::StudioCopyWorld;

// A main camera at the origin seeing 5.4 units above and below: a 1920 x 1080 screen spans x -9.6 to 9.6.
engine::Camera* MainCamera(engine::testing::TestWorld& world) {
    auto* camera = world.CreateWith<engine::Camera>("MainCamera");
    // The tag, not the object's name, makes this the main camera.
    camera->GetGameObject()->SetTag(engine::Camera::MainCameraTag);
    camera->orthographicSize = 5.4f;
    return camera;
}

// An episode's copy with a main camera, an interaction menu and a hotspot label, wired and active
// once the constructor returns.
template <class E>
class LabelWorld : public StudioCopyWorld<E> {
public:
    using Label = HotspotUIPositioner<E>;

    LabelWorld() {
        camera = MainCamera(this->world);
        menu = this->AddMenu("Interaction");
        menu->appearType = adventure::FrameworkMenu<E>::AppearType::OnInteraction;
        engine::GameObject* root = this->world.CreateObject("HotspotLabel");
        // Kept inactive while it is put together, so the label does not start before its canvas
        // and box are assigned.
        root->SetActive(false);
        group = root->template AddComponent<engine::CanvasGroup>();
        canvas = this->world.template CreateWith<engine::RectTransform>("Canvas", root);
        box = this->world.template CreateWith<engine::RectTransform>("Box", root);
        box->sizeDelta = {200.0f, 100.0f};
        label = root->template AddComponent<Label>();
        label->CanvasTransform = canvas;
        label->ChildRectTransform = box;
        root->SetActive(true);
        input = adventure::FrameworkServiceLocator<E>::PlayerInput();
    }
    engine::RectTransform& Root() {
        // Looks up the label's own transform, which follows the cursor or menu; the canvas and the
        // box are children of it.
        return *label->GetGameObject()->template GetComponent<engine::RectTransform>();
    }

    engine::Camera* camera = nullptr;
    adventure::FrameworkMenu<E>* menu = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* box = nullptr;
    Label* label = nullptr;
    adventure::FrameworkPlayerInput<E>* input = nullptr;
};

TEST(HotspotLabelTest, TheTextBoxIsKeptInsideTheLimitsRightAndTopFirst) {
    LabelWorld<adventure::Ep<3>> copy;
    // Turns canvas units into world units: a box 200 wide covers 2 units of the 19.2 the camera
    // sees.
    copy.canvas->GetGameObject()->SetLocalScale({0.01f, 0.01f, 1.0f});
    // x and y place the canvas, width sizes the box, and keptX and keptY are where the box must
    // end up.
    struct Case {
        float x;
        float y;
        float width;
        float keptX;
        float keptY;
    };
    // Half sizes: 200 * 0.01 / 2 = 1 wide, 100 * 0.01 / 2 = 0.5 high (a 3000 box: 15 wide).
    for (const Case c : {Case{9.0f, 0.0f, 200.0f, 8.6f, 0.0f}, Case{-9.5f, 0.0f, 200.0f, -8.6f, 0.0f},
                         Case{0.0f, 5.2f, 200.0f, 0.0f, 4.9f}, Case{0.0f, -5.3f, 200.0f, 0.0f, -4.9f},
                         Case{8.6f, 4.9f, 200.0f, 8.6f, 4.9f}, Case{0.0f, 0.0f, 3000.0f, -5.4f, 0.0f}}) {
        copy.canvas->position = {c.x, c.y, 0.0f};
        copy.box->sizeDelta.x = c.width;
        // A depth the label would not produce itself, to show that only x and y are corrected.
        copy.box->position.z = 3.0f;
        copy.world.Step();
        EXPECT_NEAR(copy.box->position.x, c.keptX, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(copy.box->position.y, c.keptY, 1e-4f) << c.x << ", " << c.y;
        EXPECT_EQ(copy.box->position.z, 3.0f);
    }
}

TEST(HotspotLabelTest, ItFollowsTheCursorOrTheOpenMenuAndShowsOnlyWithTheMenuOrASelection) {
    LabelWorld<adventure::Ep<3>> copy;
    copy.label->PositionOffset = {0.0f, 1.0f, 5.0f};
    // Three quarters across and up the screen: x is 0.75 * 19.2 - 9.6 = 4.8 and y is 0.75 * 10.8 -
    // 5.4 = 2.7, to which the offset adds 1.
    copy.input->OverrideMousePositionGlobal({1440.0f, 810.0f});
    copy.world.Step();
    EXPECT_FLOAT_EQ(copy.Root().position.x, 4.8f);
    EXPECT_FLOAT_EQ(copy.Root().position.y, 3.7f);
    EXPECT_FLOAT_EQ(copy.Root().position.z, 5.0f);
    EXPECT_EQ(copy.group->alpha, 0.0f) << "invisible, though placed, while nothing calls for it";

    auto* panel = copy.world.CreateWith<engine::RectTransform>("InteractionPanel");
    panel->position = {3.0f, 2.0f, 0.0f};
    copy.menu->rectTransform = panel;
    // Moving the camera tells the two ways of placing apart. For the menu its position is taken
    // off: 3 - 1 + 0.5 = 2.5, while y is 2 + 1 = 3.
    copy.camera->GetGameObject()->SetPosition({1.0f, 0.0f, -10.0f});
    copy.label->InteractionAdditionalOffset = {0.5f, 0.0f, 0.0f};
    copy.menu->TurnOn();
    copy.world.Step();
    EXPECT_FLOAT_EQ(copy.Root().position.x, 2.5f) << "the menu's place less the camera's, plus the offset";
    EXPECT_FLOAT_EQ(copy.Root().position.y, 3.0f);
    EXPECT_EQ(copy.group->alpha, 1.0f);

    // Turned off first, so the selection alone keeps the label visible and the label goes back to
    // the cursor.
    copy.menu->TurnOff();
    auto* inventory = adventure::FrameworkServiceLocator<adventure::Ep<3>>::RuntimeInventory();
    inventory->Add(4);
    inventory->SelectItemByID(4);
    copy.label->SelectionAdditionalOffset = {1.0f, -1.0f, 9.0f};
    copy.world.Step();
    EXPECT_EQ(copy.group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(copy.Root().position.x, 1.0f + 4.8f + 1.0f) << "the cursor through the moved camera";
    EXPECT_FLOAT_EQ(copy.Root().position.z, 5.0f) << "the selection offset moves only x and y";
}

TEST(HotspotLabelTest, EpisodeTwoAddsItsOffsetInItsSceneAndACameraTagChoosesTheCamera) {
    LabelWorld<adventure::Ep<2>> copy;
    // The extra offset applies when the active scene has the name given to the label below.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Red Gameplay"));
    auto* other = copy.world.CreateWith<engine::Camera>("UICamera");
    other->GetGameObject()->SetTag("UICamera");
    other->orthographicSize = 5.4f;
    // Far from the main camera, so the result shows which one was used: the screen centre is x 100
    // here and x 0 there.
    other->GetGameObject()->SetPosition({100.0f, 0.0f, 0.0f});
    copy.label->CameraTag = "UICamera";
    // The label became active in the constructor, before it had a tag, so the camera has to be
    // chosen again.
    copy.label->SetCamera();
    copy.label->RedGameplaySceneName = "Red Gameplay";
    copy.label->RedGameplayAdditionalOffset = {0.0f, 0.0f, 2.0f};
    copy.input->OverrideMousePositionGlobal({960.0f, 540.0f});
    // Called directly, so no frame has to pass before the position is read.
    copy.label->UpdateLabelPosition();
    EXPECT_FLOAT_EQ(copy.Root().position.x, 100.0f);
    EXPECT_FLOAT_EQ(copy.Root().position.z, 2.0f);
}

TEST(InteractionPanelTest, PointerHitsFollowTheModeAndTheGamepadCursorMovesThePanel) {
    input_test::InputWorld inputs;
    using Four = adventure::Ep<4>;
    // Shares the input world's test world, so one step moves the input layer and the framework
    // copy together.
    StudioCopyWorld<Four> copy(&inputs.world);
    inputs.Layer();
    engine::Camera* camera = MainCamera(copy.world);
    auto* input = adventure::FrameworkServiceLocator<Four>::PlayerInput();
    input->OverrideMousePositionGlobal({960.0f, 540.0f});
    engine::GameObject* panel = copy.world.CreateObject("InteractionPanel");
    // The positioner is added to an inactive panel whose button already exists, and showing the
    // panel then places it at the cursor.
    panel->SetActive(false);
    auto* image = copy.world.CreateWith<engine::Image>("Look", panel);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    // The image is the part of the button that takes pointer hits, so its raycastTarget tells
    // whether the mode allows them.
    button->targetGraphic = image;
    panel->AddComponent<VTL_Episode04::InteractionUIPositioner>();
    panel->SetActive(true);
    copy.world.Step();
    // A reference, so each later read sees where the panel is at that moment.
    const auto& place = *panel->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(place.position.x, 0.0f) << "it appears at the cursor";
    EXPECT_TRUE(image->raycastTarget);

    // Wherever the input layer puts the cursor in gamepad mode, the open panel follows it.
    const auto cursorInWorld = [&] {
        // Asks the input for its position instead of repeating the override, because in gamepad
        // mode the input layer may put the cursor elsewhere.
        const engine::Vector2 mouse = input->GetMousePosition();
        return camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
    };
    inputs.UseGamepad();
    ASSERT_EQ(inputs.Modes().CurrentInputMode(), InputModeManager::InputMode::Gamepad);
    EXPECT_FALSE(image->raycastTarget) << "no pointer hits in gamepad mode";
    input->OverrideMousePositionGlobal({1440.0f, 270.0f});
    copy.world.Step();
    EXPECT_FLOAT_EQ(place.position.x, cursorInWorld().x);
    EXPECT_FLOAT_EQ(place.position.y, cursorInWorld().y);

    inputs.UseMouse(480.0f, 540.0f);
    ASSERT_EQ(inputs.Modes().CurrentInputMode(), InputModeManager::InputMode::Cursor);
    EXPECT_TRUE(image->raycastTarget);
    // A copy, unlike place, so it keeps the old position for the comparison.
    const engine::Vector3 shown = place.position;
    input->OverrideMousePositionGlobal({100.0f, 100.0f});
    copy.world.Step();
    EXPECT_EQ(place.position, shown) << "in cursor mode it stays where it appeared";
    // No step follows: the new place is taken during activation itself.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(place.position.x, cursorInWorld().x) << "until it is shown again";
}

TEST(InventoryExitTest, APointerThatStaysClosesTheInventoryOnlyWithASelection) {
    using Four = adventure::Ep<4>;
    StudioCopyWorld<Four> copy;
    engine::LogCapture log;
    auto* inventory = copy.AddMenu("Inventory");
    auto* area = copy.world.CreateWith<VTL_Episode04::OnPointerEnterExitInventory>("InventoryEdge");
    auto* items = adventure::FrameworkServiceLocator<Four>::RuntimeInventory();
    items->Add(2);
    inventory->TurnOn();

    // The pointer leaves after 0.05 s, so the check made 0.1 s after entering finds it gone. The
    // following 0.2 s carry the test past that check.
    area->OnPointerEnter();
    copy.world.RunFor(0.05);
    area->OnPointerExit();
    copy.world.RunFor(0.2);
    EXPECT_TRUE(inventory->IsEnabled()) << "a pointer that left within 0.1 s changes nothing";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "OnPointerEnterExitInventory: (2) IsPointEntered=False"));

    // This time the pointer stays, but item 2 is only carried and not selected, so the menu stays
    // open.
    area->OnPointerEnter();
    copy.world.RunFor(0.2);
    EXPECT_TRUE(inventory->IsEnabled()) << "nothing selected";

    items->SelectItemByID(2);
    // Game time now stands still, so a check that waited on it would not come within the 0.2 s
    // below.
    engine::Time::SetTimeScale(0.0);
    area->OnPointerEnter();
    copy.world.RunFor(0.2);
    EXPECT_FALSE(inventory->IsEnabled()) << "real time: a paused game does not hold the check";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "OnPointerEnterExitInventory: (1) IsPointEntered=True"));

    // The selection and the pointer are as in the round before; only the appear type differs, so
    // it alone keeps the menu open.
    inventory->appearType = adventure::FrameworkMenu<Four>::AppearType::MouseOver;
    inventory->TurnOn();
    area->OnPointerEnter();
    copy.world.RunFor(0.2);
    EXPECT_TRUE(inventory->IsEnabled()) << "a menu shown on mouse-over is left alone";
    // The time scale is set through a static call, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0);
}

TEST(InGameUISwitcherTest, TheSceneListsChooseTheAssetAndAConflictCountsAsOff) {
    using Two = adventure::Ep<2>;
    StudioCopyWorld<Two> copy;
    engine::LogCapture log;
    copy.world.WriteScenes({{"Quay", R"({"objects": []})"}});
    engine::SceneManager::LoadScene("Quay");
    // The step lets the load take effect, so the switchers below find Quay as the scene they are
    // in.
    copy.world.Step();
    auto on = std::make_shared<adventure::FrameworkActionListAsset<Two>>();
    // The asset's action list takes the step; the plain pointer is kept to read its run count.
    auto* onStep = new MarkStep<Two>();
    on->actions.emplace_back(onStep);
    auto off = std::make_shared<adventure::FrameworkActionListAsset<Two>>();
    auto* offStep = new MarkStep<Two>();
    off->actions.emplace_back(offStep);

    // Makes a new switcher for each case. It decides when it becomes active, so its lists and
    // assets are filled in while the object is still off. The run counts add up over the calls.
    auto make = [&](std::vector<std::string> offScenes, std::vector<std::string> keepScenes) {
        engine::GameObject* object = copy.world.CreateObject("Switcher");
        object->SetActive(false);
        auto* switcher = object->AddComponent<VTL_Episode02::InGameUISwitcher>();
        switcher->ScenesWhereTurnOff = std::move(offScenes);
        switcher->ScenesWhereNOTurnOn = std::move(keepScenes);
        switcher->turnOnMenusAL = on;
        switcher->turnOffMenusAL = off;
        object->SetActive(true);
    };
    // There is no in-game menu yet, so the switcher warns and runs neither asset.
    make({}, {});
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "InGameUISwitcher : Cannot find inGameMenu! (it is ok if this happens only on the "
                        "first scene load)"));
    EXPECT_EQ(onStep->runs + offStep->runs, 0);

    copy.AddMenu("InGame01");
    copy.AddMenu("InGame02");
    // With the menus present and Quay in neither list, the turn-on asset runs.
    make({}, {});
    EXPECT_EQ(onStep->runs, 1);
    // Quay is in both lists: the conflict is logged and the turn-off asset runs.
    make({"Quay"}, {"Quay"});
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "Both ScenesWhereNOTurnOn list and ScenesWhereTurnOff list containt scene: Quay"));
    EXPECT_EQ(offStep->runs, 1);
    // Listed only as a scene not to turn on, Quay gets neither asset, so both counts stay at 1.
    make({}, {"Quay"});
    EXPECT_EQ(onStep->runs, 1);
    EXPECT_EQ(offStep->runs, 1);
}

TEST(InputMenuSwitchTest, TheButtonTurnsTheMenuOnOnlyWhenOffAndAlwaysOff) {
    using One = adventure::Ep<1>;
    StudioCopyWorld<One> copy;
    auto* menu = copy.AddMenu("Journal");
    int turns = 0;
    // Counts turns in both directions, so a repeated On that reached the menu would show up even
    // though the menu stays enabled.
    adventure::FrameworkMenu<One>::OnMenuTurned = [&](adventure::FrameworkMenu<One>&, bool) { ++turns; };
    bool pressed = false;
    auto* input = adventure::FrameworkServiceLocator<One>::PlayerInput();
    // Reports the button as newly pressed in each frame while pressed is true, so every step below
    // is another press.
    input->InputGetButtonDownDelegate.Add(
        [&](const std::string& axis) { return pressed && axis == "Journal"; });
    auto* changer = copy.world.CreateWith<VTL_Episode01::OnInputMenuStateChanger>("JournalKey");
    changer->InputAxis = "Journal";
    changer->MenuName = "Journal";
    copy.world.Step();
    pressed = true;
    copy.world.Step();
    EXPECT_TRUE(menu->IsEnabled());
    copy.world.Step();
    EXPECT_EQ(turns, 1) << "On with the menu already on does nothing";
    // The button is still reported as pressed, so the next step already turns the menu off.
    changer->NewMenuState = VTL_Episode01::OnInputMenuStateChanger::MenuState::Off;
    copy.world.Step();
    EXPECT_FALSE(menu->IsEnabled());
    copy.world.Step();
    EXPECT_FALSE(menu->IsEnabled()) << "Off turns off an off menu again";
}

TEST(TriggerListTest, AnAllowedColliderEnteringTheTriggerRunsTheList) {
    using One = adventure::Ep<1>;
    StudioCopyWorld<One> copy;
    engine::LogCapture log;
    auto* list = copy.world.CreateWith<Qv_Episode01::FrameworkActionList>("Greeting");
    auto* step = copy.Add<MarkStep<One>>(*list);
    engine::GameObject* door = copy.world.CreateObject("Doorway");
    // Only a trigger collider reports an enter without blocking what comes in.
    door->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* trigger = door->AddComponent<VTL_Episode01::TriggerEnterActionListInteract>();
    trigger->ActionList = list;

    engine::GameObject* cat = copy.world.CreateObject("Cat");
    // Starts clear of the doorway, so that moving it to the origin is an enter and not a contact
    // from the beginning.
    cat->SetPosition({5.0f, 0.0f, 0.0f});
    cat->AddComponent<engine::BoxCollider2D>();
    // Gravity does not move a kinematic body, so the cat stays where the test puts it.
    cat->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    // Physics has to see the cat outside first; the time after the next move lets it notice the
    // overlap.
    copy.world.RunFor(0.1);
    cat->SetPosition({0.0f, 0.0f, 0.0f});
    copy.world.RunFor(0.1);
    EXPECT_EQ(step->runs, 0) << "an untagged collider is not allowed";

    // Made at the origin, inside the trigger: appearing there counts as an enter, and this time
    // the tag is allowed.
    engine::GameObject* player = copy.world.CreateObject("Player");
    player->SetTag("Player");
    player->AddComponent<engine::BoxCollider2D>();
    player->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    copy.world.RunFor(0.1);
    EXPECT_EQ(step->runs, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Play Action List"));
    copy.world.RunFor(0.5);
    EXPECT_EQ(step->runs, 1) << "staying in the trigger is no new enter";

    // The cat is still in the doorway, and staying is no enter, so it has to be taken out and
    // brought back.
    trigger->IsUsingTags = false;
    cat->SetPosition({5.0f, 0.0f, 0.0f});
    copy.world.RunFor(0.1);
    cat->SetPosition({0.2f, 0.0f, 0.0f});
    copy.world.RunFor(0.1);
    EXPECT_EQ(step->runs, 2) << "without tags any collider runs it";

    // With no list left, the next enter logs an error that names the trigger's object.
    trigger->ActionList.Reset();
    // Switching the player off ends its contact, so switching it on again in the same place is a
    // new enter.
    player->SetActive(false);
    copy.world.RunFor(0.1);
    player->SetActive(true);
    copy.world.RunFor(0.1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Action list is null on Doorway"));
}

TEST(InteractionStarterTest, ItRunsTheInteractionItIsHanded) {
    using Two = adventure::Ep<2>;
    StudioCopyWorld<Two> copy;
    auto* interaction = copy.world.CreateWith<adventure::FrameworkInteraction<Two>>("UseLamp");
    auto* step = copy.Add<MarkStep<Two>>(*interaction);
    auto* starter = copy.world.CreateWith<VTL_Episode02::InteractionStarter>("Starter");
    // A missing interaction is passed over. The single run counted below comes from the second
    // call.
    starter->StartInteraction(nullptr);
    starter->StartInteraction(interaction);
    EXPECT_EQ(step->runs, 1);
}

}  // namespace
