// What the episodes' puzzles use of a framework copy: text and pop-up variables, hotspots turned on
// and off, inventory interactions, the hotspot under the pointer, the cursor system, and the action
// steps that call scene operations and check variables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/LayerMask.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace {

// Setting an id that the set does not hold adds a variable, which is how both sets are filled here
// without declaring them first.
TEST(PuzzleVariablesTest, TextsAndPopUpChoicesAreKeptAndSavedLikeTheOtherKinds) {
    adventure::FrameworkVariableSet set;
    set.SetStringValue(2, "TheVuv");
    set.SetPopUpValue(5, 3);
    // The pop-up variable was added last, so it is at the back. Its value is an index into these
    // texts: 3 gives "3".
    set.vars.back().popUps = {"0", "1", "2", "3", "4"};
    EXPECT_EQ(set.GetStringValue(2), "TheVuv");
    EXPECT_EQ(set.GetVariable(5)->type, adventure::FrameworkGVar::VariableType::PopUp);
    EXPECT_EQ(set.GetPopUpText(5), "3");
    // The five choices have indexes 0 to 4, so 9 names none and gives an empty text instead of
    // reading past the end.
    set.SetPopUpValue(5, 9);
    EXPECT_EQ(set.GetPopUpText(5), "") << "an index beyond the choices names none";
    // Ids 6 and 7 were not added; reading them gives an empty text as well.
    EXPECT_EQ(set.GetPopUpText(6), "");
    EXPECT_EQ(set.GetStringValue(7), "");
    set.SetPopUpValue(5, 1);

    const std::string saved = adventure::FrameworkVariablesData::Create(set.vars);
    adventure::FrameworkVariableSet restored;
    // The target starts with the same ids but other values, an empty text and index 4, so the
    // checks below can pass only if Apply overwrites them.
    restored.SetStringValue(2, "");
    restored.SetPopUpValue(5, 4);
    // The choices are set on the target as well, so the restored index 1 has a text to name.
    restored.vars.back().popUps = {"0", "1", "2", "3", "4"};
    adventure::FrameworkVariablesData::Apply(saved, restored.vars);
    EXPECT_EQ(restored.GetStringValue(2), "TheVuv");
    EXPECT_EQ(restored.GetPopUpText(5), "1");
}

class PuzzleFrameworkTest : public ::testing::Test {
protected:
    using Hotspot = Qv_Episode04::FrameworkHotspot;

    // The persistent engine makes the services available to the locator. The assertions stop the
    // test before its body if one is missing, since the tests use both pointers directly.
    void SetUp() override {
        Qv_Episode04::RegisterTypes();
        engine::GameObject* engineObject = world.CreateObject("PersistentEngine");
        engineObject->AddComponent<Qv_Episode04::FrameworkPersistentEngine>();
        input = Qv_Episode04::FrameworkServiceLocator::PlayerInput();
        interaction = Qv_Episode04::FrameworkServiceLocator::PlayerInteraction();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(interaction, nullptr);
    }
    void TearDown() override { Qv_Episode04::FrameworkSeams::Reset(); }

    // The collider is what the pointer can hit; a hotspot without one would have no area on the
    // screen.
    Hotspot* AddHotspot(const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = world.CreateObject(name);
        object->SetPosition(at);
        object->AddComponent<engine::BoxCollider2D>();
        return object->AddComponent<Hotspot>();
    }
    // Kept out of SetUp so that a test can first see what happens without a main camera.
    void AddCamera() {
        engine::GameObject* camera = world.CreateObject("Camera");
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }
    // The screen point of a world point for the camera at the origin (108 pixels a unit).
    static engine::Vector2 Screen(float x, float y) { return {960.0f + x * 108.0f, 540.0f + y * 108.0f}; }

    engine::testing::TestWorld world;
    Qv_Episode04::FrameworkPlayerInput* input = nullptr;
    Qv_Episode04::FrameworkPlayerInteraction* interaction = nullptr;
};

TEST_F(PuzzleFrameworkTest, HotspotsTurnOffByLeavingTheHotspotLayer) {
    Hotspot* hotspot = AddHotspot("Door", {});
    EXPECT_TRUE(hotspot->IsOn()) << "objects start on the default layer, the default hotspot layer";
    // Being on is not a separate flag: the layer carries it, so code that changes a hotspot's
    // layer also turns it on or off.
    hotspot->TurnOff();
    EXPECT_FALSE(hotspot->IsOn());
    EXPECT_EQ(hotspot->GetGameObject()->Layer(), engine::LayerMask::NameToLayer("Ignore Raycast"));
    hotspot->TurnOn();
    EXPECT_TRUE(hotspot->IsOn());
    EXPECT_EQ(hotspot->GetGameObject()->Layer(), 0);
}

TEST_F(PuzzleFrameworkTest, TheHotspotUnderThePointerIsFoundWhileThereIsAMainCamera) {
    Hotspot* left = AddHotspot("Left", {-2, 0, 0});
    Hotspot* right = AddHotspot("Right", {2, 0, 0});
    // Screen turns this into (744, 561.6): 960 - 2 x 108 and 540 + 0.2 x 108. That is over the
    // left hotspot, while the caller names the right one, so the two sources disagree on purpose.
    input->OverrideMousePositionGlobal(Screen(-2, 0.2f));
    interaction->SetMouseOverHotspot(right);
    world.Step();
    EXPECT_EQ(interaction->GetMouseOverHotspot(), right) << "without a camera the callers' choice stands";

    AddCamera();
    // From the first frame with a camera, the pointer decides and replaces the hotspot set by
    // hand.
    world.Step();
    EXPECT_EQ(interaction->GetMouseOverHotspot(), left);
    EXPECT_EQ(interaction->GetActiveHotspot(), left);
    // The pointer has not moved, so losing the hotspot comes from turning it off.
    left->TurnOff();
    world.Step();
    EXPECT_EQ(interaction->GetMouseOverHotspot(), nullptr) << "a hotspot that is off is not found";
    input->OverrideMousePositionGlobal(Screen(2.4f, -0.4f));
    world.Step();
    EXPECT_EQ(interaction->GetActiveHotspot(), right);

    auto* menus = Qv_Episode04::FrameworkServiceLocator::PlayerMenus();
    auto menu = std::make_unique<Qv_Episode04::FrameworkMenu>();
    menu->appearType = Qv_Episode04::FrameworkMenu::AppearType::OnInteraction;
    // The list takes ownership of the menu, which must be there before it can be enabled for a
    // hotspot.
    menus->menus.push_back(std::move(menu));
    menus->EnableInteractionMenus(right);
    // Nothing lies at world point (0, 3), so the two answers part: no hotspot is under the
    // pointer, but the active one is still the menu's.
    input->OverrideMousePositionGlobal(Screen(0, 3));
    world.Step();
    EXPECT_EQ(interaction->GetMouseOverHotspot(), nullptr);
    EXPECT_EQ(interaction->GetActiveHotspot(), right) << "an open interaction menu keeps its hotspot";
}

TEST_F(PuzzleFrameworkTest, InventoryInteractionsRunOnlyForAnOfferedItem) {
    Hotspot* socket = AddHotspot("Socket", {});
    std::vector<std::string> runs;
    // Item 1 gets an enabled button and item 2 a disabled one; item 3, tried below, has no button.
    // Only the first may run its list.
    for (int item : {1, 2}) {
        engine::GameObject* object = world.CreateObject("Use" + std::to_string(item));
        auto* list = object->AddComponent<Qv_Episode04::FrameworkActionList>();
        auto step = std::make_unique<Qv_Episode04::FrameworkEventAction>();
        // The item is captured by value because the loop variable is gone when the listener runs;
        // the vector outlives the loop and is captured by reference.
        step->unityEvent.AddListener([&runs, item] { runs.push_back("item " + std::to_string(item)); });
        list->actions.push_back(std::move(step));
        adventure::FrameworkButton button;
        button.invID = item;
        button.isDisabled = item == 2;
        button.interaction = object;
        socket->invButtons.push_back(button);
    }
    socket->RunInventoryInteraction(1);
    socket->RunInventoryInteraction(2);
    socket->RunInventoryInteraction(3);
    EXPECT_EQ(runs, std::vector<std::string>{"item 1"});
}

TEST_F(PuzzleFrameworkTest, TheCursorSystemSwitchesOffAndOn) {
    auto* state = Qv_Episode04::FrameworkServiceLocator::StateHandler();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsCursorSystemOn());
    state->SetCursorSystem(false);
    // The flag is the inverse of IsCursorSystemOn, so both have to be read with that in mind.
    EXPECT_TRUE(state->cursorIsOff);
    state->SetCursorSystem(true);
    EXPECT_TRUE(state->IsCursorSystemOn());
}

TEST(PuzzleActionsTest, ScenesCallOperationsAndBranchOnVariables) {
    engine::testing::TestWorld world;
    // The scene text refers to components by type name, so registration comes before loading.
    Qv_Episode03::RegisterTypes();
    // The list writes "asked", passes three checks in turn and then writes "served", so the
    // reply's text tells how far it got. Variable 9 is not declared, and its check has
    // resultActionFail set to 0, which lets the list go on after a failure; the other two checks
    // keep the default.
    const std::string scene = R"({"objects": [
        {"name": "Framework", "components": [
            {"type": "Qv_Episode03.FrameworkServiceLocator"},
            {"type": "Qv_Episode03.FrameworkLocalVariables", "fields": {"localVars": [
                {"id": 2, "type": 2, "textVal": "TheVuv"}, {"id": 3, "type": 0, "val": 1}]}}]},
        {"name": "Reply", "components": [{"type": "Text", "id": "reply", "fields": {"text": ""}}]},
        {"name": "Check", "id": "check", "components": [
            {"type": "Qv_Episode03.FrameworkActionList", "fields": {"actions": [
                {"type": "Qv_Episode03.ActionEvent", "fields": {"unityEvent": [
                    {"target": {"ref": "reply"}, "op": "SetText", "arg": "asked"}]}},
                {"type": "Qv_Episode03.ActionVarCheck", "fields": {"location": 1, "variableID": 2,
                    "stringValue": "TheVuv"}},
                {"type": "Qv_Episode03.ActionVarCheck", "fields": {"location": 1, "variableID": 3, "intValue": 1}},
                {"type": "Qv_Episode03.ActionVarCheck", "fields": {"location": 1, "variableID": 9, "intValue": 0,
                    "resultActionFail": 0}},
                {"type": "Qv_Episode03.ActionEvent", "fields": {"unityEvent": [
                    {"target": {"ref": "reply"}, "op": "SetText", "arg": "served"}]}}]}}]}]})";
    ASSERT_TRUE(world.WriteScenes({{"Bar", scene}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bar"));
    // The objects are looked up by name after a step, once the loaded scene is in the world.
    world.Step();
    auto* reply = engine::GameObject::Find("Reply")->GetComponent<engine::Text>();
    auto* list = engine::GameObject::Find("Check")->GetComponent<Qv_Episode03::FrameworkActionList>();
    list->Interact();
    EXPECT_EQ(reply->text, "served") << "both checks hold; a missing variable fails, which here continues";

    auto* variables = Qv_Episode03::FrameworkServiceLocator::LocalVariables();
    ASSERT_NE(variables, nullptr);
    // The first check expects "TheVuv", so this value makes it fail.
    variables->SetStringValue(2, "FailedCocktail");
    // Clearing the text keeps the first run's "served" from being taken for a result of the second
    // run.
    reply->SetText("");
    list->Interact();
    EXPECT_EQ(reply->text, "asked") << "a failed check stops the list";
}

}  // namespace
