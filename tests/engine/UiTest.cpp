#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

TEST(UiTest, ButtonClicksOnlyWhenActiveEnabledAndInteractable) {
    engine::testing::TestWorld world;
    engine::GameObject* canvas = world.CreateObject("Canvas");
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    auto* button = world.CreateWith<engine::Button>("Play", canvas);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Press());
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
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));

    auto* slider = world.CreateWith<engine::Slider>("Slider");
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);
    slider->SetValue(42.0f);
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST(UiTest, ExplicitNavigationAndSelection) {
    engine::testing::TestWorld world;
    auto* events = world.CreateWith<engine::EventSystem>("EventSystem");
    auto* top = world.CreateWith<engine::Button>("Top");
    auto* bottom = world.CreateWith<engine::Button>("Bottom");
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
    EXPECT_EQ(top->FindSelectableOnDown(), nullptr);
}

}  // namespace

namespace {

// Stands for an input module: sends what the test asks to the selected object.
class TestModule : public engine::BaseInputModule {
public:
    engine::MoveDirection move = engine::MoveDirection::None;
    bool submit = false;
    void Process() override {
        engine::GameObject* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
        if (move != engine::MoveDirection::None) {
            engine::ExecuteEvents::Execute<engine::IMoveHandler>(
                selected, [this](engine::IMoveHandler& h) { h.OnMove(move); });
        }
        if (submit) {
            engine::ExecuteEvents::Execute<engine::ISubmitHandler>(
                selected, [](engine::ISubmitHandler& h) { h.OnSubmit(); });
        }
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
    engine::EventSystem::SetCurrent(events);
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
    module->submit = true;
    world.Step();
    EXPECT_EQ(clicks, 1);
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
    EXPECT_FLOAT_EQ(slider->value, 2.0f);
}

TEST(UiTest, CamerasTurnWorldPositionsIntoScreenPoints) {
    engine::testing::TestWorld world;
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto* camera = world.CreateWith<engine::Camera>("Camera");
    camera->GetGameObject()->SetTag("MainCamera");
    camera->GetGameObject()->SetPosition({1.0f, 1.0f, -10.0f});
    EXPECT_EQ(engine::Camera::Main(), camera);
    EXPECT_EQ(camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f}), (engine::Vector2{960.0f, 540.0f}));
    EXPECT_EQ(camera->WorldToScreenPoint({1.0f, 6.0f, 0.0f}), (engine::Vector2{960.0f, 1080.0f}));
    engine::Screen::SetResolution(1000, 1000);
    EXPECT_EQ(camera->WorldToScreenPoint({-4.0f, 1.0f, 0.0f}), (engine::Vector2{0.0f, 500.0f}));
}

}  // namespace
