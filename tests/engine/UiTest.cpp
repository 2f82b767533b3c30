/*
 * Drives the interface classes through a test world: direct presses and value changes,
 * keyboard-style moves and submits, pointer enter and exit, and the camera mapping beneath the
 * world canvas. Input takes effect on a step: a test queues a mouse position or sets a request on
 * its module, steps the world, then reads the selection, the values or a log. Small handler and
 * module classes stand at the ends of that path, so the tests can see what the event system sends
 * and to whom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

TEST(UiTest, ButtonClicksOnlyWhenActiveEnabledAndInteractable) {
    engine::testing::TestWorld world;
    engine::GameObject* canvas = world.CreateObject("Canvas");
    // The group sits on the button's parent, so blocking has to be found by looking up the
    // hierarchy.
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    auto* button = world.CreateWith<engine::Button>("Play", canvas);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Press());
    // Each condition is restored before the next is broken, so every refused press has exactly one
    // cause.
    button->interactable = false;
    EXPECT_FALSE(button->Press());
    button->interactable = true;
    group->interactable = false;
    EXPECT_FALSE(button->Press()) << "a non-interactable canvas group above blocks it";
    group->interactable = true;
    button->SetEnabled(false);
    EXPECT_FALSE(button->Press());
    button->SetEnabled(true);
    canvas->SetActive(false);
    EXPECT_FALSE(button->Press());
    // Only the first press counted; a refused press must not reach the listeners either.
    EXPECT_EQ(clicks, 1);
}

TEST(UiTest, ToggleAndSliderNotifyOnlyOnChange) {
    engine::testing::TestWorld world;
    auto* toggle = world.CreateWith<engine::Toggle>("Toggle");
    std::vector<bool> toggled;
    toggle->onValueChanged.AddListener([&](bool v) { toggled.push_back(v); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->Press();
    toggle->SetIsOnWithoutNotify(true);
    // Setting true notifies once and the repeat does not; Press flips to false and notifies; the
    // last call sets true silently.
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));

    auto* slider = world.CreateWith<engine::Slider>("Slider");
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);
    slider->SetValue(42.0f);
    // 3.4 is rounded to 3, 3.2 rounds to the same 3 and stays silent, and 42 is clamped to the
    // maximum of 10.
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST(UiTest, ExplicitNavigationAndSelection) {
    engine::testing::TestWorld world;
    auto* events = world.CreateWith<engine::EventSystem>("EventSystem");
    auto* top = world.CreateWith<engine::Button>("Top");
    auto* bottom = world.CreateWith<engine::Button>("Bottom");
    // The first selection is applied during a step, which is why the selection is read only after
    // the world has run a frame.
    events->firstSelected = top->GetGameObject();
    top->navigation.selectOnDown = bottom;
    EXPECT_EQ(top->FindSelectableOnDown(), nullptr) << "links count only in explicit mode";
    top->navigation.mode = engine::Navigation::Mode::Explicit;
    EXPECT_EQ(top->FindSelectableOnDown(), bottom);
    EXPECT_EQ(top->FindSelectableOnUp(), nullptr);
    world.Step();
    EXPECT_EQ(engine::EventSystem::Current(), events);
    EXPECT_EQ(events->CurrentSelectedGameObject(), top->GetGameObject());
    bottom->Select();
    EXPECT_EQ(events->CurrentSelectedGameObject(), bottom->GetGameObject());
    engine::Object::Destroy(bottom->GetGameObject());
    world.Step();
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr) << "a destroyed selection reads as none";
    // The link to the destroyed button reads as none too, though the field was never cleared here.
    EXPECT_EQ(top->FindSelectableOnDown(), nullptr);
}

}  // namespace

namespace {

// Stands for an input module: sends what the test asks to the selected object.
class TestModule : public engine::BaseInputModule {
public:
    // Requests last for one Process call: set them before a step, and set them again to repeat.
    engine::MoveDirection move = engine::MoveDirection::None;
    bool submit = false;
    void Process() override {
        // The selection is read once, so a submit asked together with a move still goes to the
        // object selected before the move.
        engine::GameObject* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
        if (move != engine::MoveDirection::None) {
            engine::ExecuteEvents::Execute<engine::IMoveHandler>(
                selected, [this](engine::IMoveHandler& h) { h.OnMove(move); });
        }
        if (submit) {
            engine::ExecuteEvents::Execute<engine::ISubmitHandler>(
                selected, [](engine::ISubmitHandler& h) { h.OnSubmit(); });
        }
        // Without this reset the next step would send the same move or submit again.
        move = engine::MoveDirection::None;
        submit = false;
    }
};

TEST(UiTest, TheCurrentEventSystemRunsItsModuleOnMovesAndSubmits) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Events");
    auto* events = object->AddComponent<engine::EventSystem>();
    auto* module = object->AddComponent<TestModule>();
    auto* other = world.CreateWith<engine::EventSystem>("Other");
    // Two event systems exist, so the current one is chosen explicitly instead of relying on
    // creation order.
    engine::EventSystem::SetCurrent(events);
    // Called directly so that the module is picked up before any frame runs; the other system
    // stays without one.
    events->UpdateModules();
    EXPECT_EQ(events->CurrentInputModule(), module);
    EXPECT_EQ(other->CurrentInputModule(), nullptr);
    auto* top = world.CreateWith<engine::Button>("Top");
    auto* slider = world.CreateWith<engine::Slider>("Slider");
    slider->maxValue = 10.0f;
    top->navigation.mode = engine::Navigation::Mode::Explicit;
    top->navigation.selectOnDown = slider;
    int clicks = 0;
    top->onClick.AddListener([&] { ++clicks; });
    top->Select();
    // The submit travels from the module through ExecuteEvents to the selected button's handler,
    // which raises onClick.
    module->submit = true;
    world.Step();
    EXPECT_EQ(clicks, 1);
    // Down follows the explicit link from the button to the slider.
    module->move = engine::MoveDirection::Down;
    world.Step();
    EXPECT_EQ(events->CurrentSelectedGameObject(), slider->GetGameObject());
    EXPECT_FALSE(top->HasSelection()) << "the selection moved away";
    module->move = engine::MoveDirection::Right;
    world.Step();
    EXPECT_FLOAT_EQ(slider->value, 1.0f) << "a tenth of the range, without a neighbour that way";
    slider->wholeNumbers = true;
    slider->maxValue = 3.0f;
    module->move = engine::MoveDirection::Right;
    world.Step();
    // A whole-number slider moves by one, from 1 to 2; a tenth of its range of 3 would be only 0.3
    // and be lost in rounding.
    EXPECT_FLOAT_EQ(slider->value, 2.0f);
}

// Writes each pointer event it gets, with its object's name, into one shared log.
class PointerLog : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    // Not owned; it must be set before the first pointer event, as the handlers use it without a
    // check.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter() override { log->push_back("enter " + GetGameObject()->GetName()); }
    void OnPointerExit() override { log->push_back("exit " + GetGameObject()->GetName()); }
};

class MouseModule : public engine::BaseInputModule {
public:
    // Empty on purpose: the enter and exit events under test must arrive without any work from
    // Process.
    void Process() override {}
};

// A canvas over the screen with a panel (pixels 100 to 300 across and up) holding a button in its lower
// left quarter, and a world canvas drawn through a camera of size 5.4 (100 pixels a unit) with a label of
// two by one units at the world's origin.
TEST(UiTest, ThePointerEntersAndLeavesTheTopElementUnderItAndItsParents) {
    engine::testing::TestWorld world;
    std::vector<std::string> log;
    engine::GameObject* events = world.CreateObject("Events");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<MouseModule>();
    // Positions are centres in the canvas's own units, not offsets from the parent: the panel at
    // 200 with size 200 covers 100 to 300, and its button at 150 with size 100 covers 100 to 200.
    const auto element = [&](const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                             engine::Vector2 size) {
        engine::GameObject* object = world.CreateObject(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->position = at;
        rect->sizeDelta = size;
        // The log is attached before the world steps, so no event can find it null.
        object->AddComponent<PointerLog>()->log = &log;
        return object;
    };
    engine::GameObject* overlay = world.CreateObject("Overlay");
    overlay->AddComponent<engine::Canvas>();
    engine::GameObject* panel = element("Panel", overlay, {200.0f, 200.0f, 0.0f}, {200.0f, 200.0f});
    element("Button", panel, {150.0f, 150.0f, 0.0f}, {100.0f, 100.0f});
    auto* camera = world.CreateWith<engine::Camera>("Camera");
    camera->orthographicSize = 5.4f;
    camera->GetGameObject()->SetPosition({0.0f, 0.0f, -10.0f});
    engine::GameObject* world2d = world.CreateObject("World");
    world2d->AddComponent<engine::Canvas>()->worldCamera = camera;
    engine::GameObject* label = element("Label", world2d, {0.0f, 0.0f, 0.0f}, {200.0f, 100.0f});
    // The label's 200 by 100 shrinks to 2 by 1 units, which the camera shows as 200 by 100 pixels
    // around the screen's centre: 860 to 1060 across and 490 to 590 up.
    label->SetLocalScale({0.01f, 0.01f, 1.0f});
    world.Step();
    // Clears the log first, so the result holds only the events of this one move; the step is what
    // makes the queued position count. The log is returned as a copy, so later moves do not alter
    // it.
    const auto moveTo = [&](float x, float y) {
        log.clear();
        engine::Input::QueueMousePosition({x, y});
        world.Step();
        return log;
    };
    using Log = std::vector<std::string>;
    // Entering goes from the innermost element outwards, and the button's parent counts as entered
    // too.
    EXPECT_EQ(moveTo(150.0f, 150.0f), (Log{"enter Button", "enter Panel"}));
    EXPECT_EQ(moveTo(250.0f, 250.0f), (Log{"exit Button"})) << "still over the panel";
    // Exits are sent before enters when the pointer jumps from one canvas to the other.
    EXPECT_EQ(moveTo(960.0f, 540.0f), (Log{"exit Panel", "enter Label"}));
    EXPECT_EQ(moveTo(1059.0f, 589.0f), Log{}) << "inside the label's two by one units";
    // One pixel past the right edge at 1060.
    EXPECT_EQ(moveTo(1061.0f, 540.0f), (Log{"exit Label"}));
    moveTo(150.0f, 150.0f);
    EXPECT_EQ(events->GetComponent<engine::EventSystem>()->PointerOver()->GetName(), "Button");
    log.clear();
    // The pointer stays still here; hiding the panel alone must clear what is under it on the next
    // step.
    panel->SetActive(false);
    world.Step();
    EXPECT_EQ(events->GetComponent<engine::EventSystem>()->PointerOver(), nullptr)
        << "a hidden element is no longer under the pointer";
    EXPECT_EQ(log, Log{}) << "its components, inactive, get nothing";
    panel->SetActive(true);
    // Both are entered again, which shows that hiding them also dropped them from the list of
    // entered elements.
    EXPECT_EQ(moveTo(151.0f, 150.0f), (Log{"enter Button", "enter Panel"}));
}

TEST(UiTest, CamerasTurnWorldPositionsIntoScreenPoints) {
    engine::testing::TestWorld world;
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto* camera = world.CreateWith<engine::Camera>("Camera");
    // Camera::Main finds the camera by this tag; before it exists the answer is null.
    camera->GetGameObject()->SetTag("MainCamera");
    camera->GetGameObject()->SetPosition({1.0f, 1.0f, -10.0f});
    EXPECT_EQ(engine::Camera::Main(), camera);
    // The point straight ahead of the camera lands in the middle of the 1920 by 1080 screen.
    EXPECT_EQ(camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f}), (engine::Vector2{960.0f, 540.0f}));
    // Five units above the camera is the top edge, so the default size is half the visible height:
    // 540 pixels / 5 units = 108 pixels a unit, with y growing upwards.
    EXPECT_EQ(camera->WorldToScreenPoint({1.0f, 6.0f, 0.0f}), (engine::Vector2{960.0f, 1080.0f}));
    engine::Screen::SetResolution(1000, 1000);
    // On a screen 1000 pixels high a unit is 500 / 5 = 100 pixels; five units left of the camera
    // gives 500 - 500 = 0.
    EXPECT_EQ(camera->WorldToScreenPoint({-4.0f, 1.0f, 0.0f}), (engine::Vector2{0.0f, 500.0f}));
}

}  // namespace
