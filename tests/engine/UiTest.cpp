#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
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
