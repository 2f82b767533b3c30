/*
 * Checks a static bridge that passes hotspot, menu, cursor and input calls on to the framework
 * copy of one episode. A typical test builds a world with rooms, builds one or more copies, and
 * enters a room so that the active episode is settled before the bridge is called. A copy built
 * with false as its second argument does not become the active episode. The hover tests then set
 * the hotspot under the mouse and the active hotspot, run the check, and read the result from the
 * copy's menu and interaction. The last open hotspot and the icon list belong to the caller and
 * carry state from one check to the next.
 */
#include "framework_integration/CrossEpisodeFrameworkUtility.h"

#include <gtest/gtest.h>

#include "FrameworkCopyFixture.h"

using Bridge = CrossEpisodeFrameworkUtility;
using framework_test::Copy;
using Mode = InputModeManager::InputMode;
using E1 = adventure::Ep<1>;
using E2 = adventure::Ep<2>;
using E3 = adventure::Ep<3>;
using E4 = adventure::Ep<4>;

namespace {

TEST(CrossEpisodeFrameworkUtility, IconTables) {
    // Episode numbers without a table give no value at all, which a caller can tell apart from an
    // empty list.
    EXPECT_FALSE(Bridge::GetLookIds(0).has_value());
    EXPECT_FALSE(Bridge::GetLookIds(-1).has_value());
    EXPECT_EQ(Bridge::GetLookIds(1), (std::vector<int>{2, 5}));
    for (int episode : {2, 3, 4}) {
        EXPECT_EQ(Bridge::GetLookIds(episode), (std::vector<int>{2, 3}));
    }
    // The box is centred on the given point: with size 20, x is 100 - 10 = 90 and y is 50 - 10 =
    // 40.
    const auto rect = Bridge::GUIBox({100.0f, 50.0f}, 20.0f);
    EXPECT_EQ(rect.x, 90.0f);
    EXPECT_EQ(rect.y, 40.0f);
    EXPECT_EQ(rect.width, 20.0f);
}

TEST(CrossEpisodeFrameworkUtility, WithoutAnActiveEpisodeNothingIsTouched) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E2> copy;
    // The copy exists and has a menu and a hotspot, but false keeps it from being active. The
    // calls below therefore have something they could change by mistake.
    copy.Build(world, false);
    copy.interactionMenu->TurnOn();
    framework_test::EnterRoom(world);
    ASSERT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), -1);
    auto* hotspot = copy.AddHotspot(world, "Door", {{4, false}});
    copy.interaction->SetActiveHotspot(hotspot);

    // The list starts filled, to show that a refresh clears it even when there is no episode to
    // fill it from.
    Bridge::IdList ids = std::vector<int>{9};
    EXPECT_EQ(Bridge::RefreshHotspotIds(ids), -1);
    EXPECT_FALSE(ids.has_value());
    // None of these three calls may reach the inactive copy; the menu turned on above and the
    // active hotspot are the witnesses.
    Bridge::PostHotspotHover(Mode::Gamepad, false);
    Bridge::SetHoverInteractions(Mode::Gamepad);
    Bridge::CloseInteractionMenus();
    EXPECT_TRUE(copy.interactionMenu->IsEnabled());
    EXPECT_EQ(copy.interaction->GetActiveHotspot(), hotspot);
    EXPECT_FALSE(Bridge::IsInteractionEnabled());
    EXPECT_FALSE(Bridge::CanDoubleClick());
    EXPECT_EQ(Bridge::GetPlayerInputBase(), copy.input) << "probed, not switched on the active episode";
}

TEST(CrossEpisodeFrameworkUtility, FillsTheEnabledUseIconsOfTheActiveHotspot) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E3> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    ASSERT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 3);
    // The old entry 7 separates the two calls: filling without an active hotspot leaves it in
    // place, while the refresh further down discards it before adding new ids.
    Bridge::IdList ids = std::vector<int>{7};
    EXPECT_EQ(Bridge::FillHotspotIds(ids), 3);
    EXPECT_EQ(ids, (std::vector<int>{7})) << "no active hotspot leaves the list";
    // The second value of each pair marks a disabled button. Icon 5 is disabled, so only 0 and 12
    // are collected, in button order.
    copy.interaction->SetActiveHotspot(copy.AddHotspot(world, "Safe", {{0, false}, {5, true}, {12, false}}));
    EXPECT_EQ(Bridge::RefreshHotspotIds(ids), 3);
    EXPECT_EQ(ids, (std::vector<int>{0, 12}));
}

TEST(CrossEpisodeFrameworkUtility, HoverOpensMenusAndSwitchesThemOffOnlyForANewHotspot) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E2> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    auto* door = copy.AddHotspot(world, "Door", {{4, false}, {5, false}});
    auto* window = copy.AddHotspot(world, "Window", {{6, false}, {0, false}});
    // -1 means that no hotspot has opened the menus yet. The check writes the opened hotspot's
    // instance id here and compares with it on the next call.
    int lastOpen = -1;
    Bridge::IdList ids;

    // Both the hotspot under the mouse and the active one are set before a check, since the check
    // works with the two of them.
    copy.interaction->SetMouseOverHotspot(door);
    copy.interaction->SetActiveHotspot(door);
    Bridge::PerformHotspotHoverCheck(lastOpen, ids);
    EXPECT_EQ(lastOpen, static_cast<int>(door->InstanceId()));
    EXPECT_TRUE(copy.interactionMenu->IsEnabled());
    EXPECT_EQ(Copy<E2>::menuTurnedOff.Held(), 0) << "the menus were off already";
    // lastOpen already holds the door's id, so this repeated check must not turn the menu off and
    // on again, and the count stays at 0.
    Bridge::PerformHotspotHoverCheck(lastOpen, ids);
    EXPECT_EQ(Copy<E2>::menuTurnedOff.Held(), 0) << "the same hotspot is not switched off first";
    EXPECT_TRUE(copy.interactionMenu->IsEnabled());

    copy.interaction->SetMouseOverHotspot(window);
    copy.interaction->SetActiveHotspot(window);
    // The menu is still on for the door and lastOpen differs from the window's id. It is switched
    // off once, taking the count from 0 to 1, and opened again for the window, so the end state
    // alone would not reveal the switch.
    Bridge::PerformHotspotHoverCheck(lastOpen, ids);
    EXPECT_EQ(Copy<E2>::menuTurnedOff.Held(), 1);
    EXPECT_EQ(lastOpen, static_cast<int>(window->InstanceId()));
    EXPECT_EQ(copy.interaction->GetActiveHotspot(), window);
    EXPECT_TRUE(copy.interactionMenu->IsEnabled());

    // Only the hotspot under the mouse is cleared; the window was the active hotspot until now,
    // and that does not keep the menu open.
    copy.interaction->SetMouseOverHotspot(nullptr);
    Bridge::PerformHotspotHoverCheck(lastOpen, ids);
    EXPECT_FALSE(copy.interactionMenu->IsEnabled()) << "leaving every hotspot switches the menus off";
}

TEST(CrossEpisodeFrameworkUtility, HotspotWithoutMatchingIconsLeavesTheMenusAsTheyWere) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E4> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    copy.interactionMenu->TurnOn();
    // The count is static to the copy's type and not tied to this object, so the test compares it
    // with its value at this point.
    const int before = Copy<E4>::menuTurnedOff;
    // 42 is only a marker: a check that opens nothing must hand it back unchanged.
    int lastOpen = 42;
    Bridge::IdList ids;
    // The first hotspot has icons that could match, but both are disabled; the second has enabled
    // buttons, but neither icon belongs to the menu. Both end with no usable icon, and the menu
    // must be neither closed nor reopened.
    for (auto* hotspot : {copy.AddHotspot(world, "Disabled", {{0, true}, {4, true}}),
                          copy.AddHotspot(world, "Foreign", {{7, false}, {9, false}})}) {
        copy.interaction->SetMouseOverHotspot(hotspot);
        copy.interaction->SetActiveHotspot(hotspot);
        Bridge::PerformHotspotHoverCheck(lastOpen, ids);
        EXPECT_TRUE(copy.interactionMenu->IsEnabled());
        EXPECT_EQ(lastOpen, 42);
    }
    EXPECT_EQ(Copy<E4>::menuTurnedOff.Held(), before);
}

TEST(CrossEpisodeFrameworkUtility, SelectedItemClosesMenusOnlyUpToEpisodeThree) {
    {
        engine::testing::TestWorld world;
        framework_test::WriteRooms(world);
        Copy<E4> copy;
        copy.Build(world);
        framework_test::EnterRoom(world);
        // In episode 4 a selected item alone does not close the menus. The first check below still
        // opens them for the door.
        copy.inventory->selectedItem = adventure::FrameworkInvItem{};
        auto* door = copy.AddHotspot(world, "Door", {{4, false}, {0, false}});
        copy.interaction->SetMouseOverHotspot(door);
        copy.interaction->SetActiveHotspot(door);
        int lastOpen = -1;
        Bridge::IdList ids;
        EXPECT_FALSE(Bridge::IsInventoryMenuEnabled()) << "episode 4 asks its Inventory menu";
        Bridge::PerformHotspotHoverCheck(lastOpen, ids);
        EXPECT_TRUE(copy.interactionMenu->IsEnabled());
        // Turning on the Inventory menu is the only change between the two checks, so it alone
        // accounts for the menus closing and the hotspot being deselected.
        copy.AddMenu("Inventory", false)->TurnOn();
        EXPECT_TRUE(Bridge::IsInventoryMenuEnabled());
        Bridge::PerformHotspotHoverCheck(lastOpen, ids);
        EXPECT_FALSE(copy.interactionMenu->IsEnabled());
        EXPECT_EQ(copy.interaction->GetActiveHotspot(), nullptr) << "deselected";
    }
}

// Unlike episode 4, episode 1 needs no open Inventory menu for this: the selected item is enough.
TEST(CrossEpisodeFrameworkUtility, EpisodeOneClosesMenusWheneverAnItemIsSelected) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E1> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    auto* door = copy.AddHotspot(world, "Door", {{6, false}, {8, false}});
    copy.interaction->SetMouseOverHotspot(door);
    copy.interaction->SetActiveHotspot(door);
    // The menu is turned on by hand first, since a menu that was off already would pass the check
    // below without any closing.
    copy.interactionMenu->TurnOn();
    copy.inventory->selectedItem = adventure::FrameworkInvItem{};
    int lastOpen = -1;
    Bridge::IdList ids;
    Bridge::PerformHotspotHoverCheck(lastOpen, ids);
    EXPECT_FALSE(copy.interactionMenu->IsEnabled());
    EXPECT_EQ(copy.interaction->GetMouseOverHotspot(), nullptr) << "episode 1 disables the hotspot";
    // The test sets no drag state on the input; selecting the item is the only inventory change it
    // makes.
    EXPECT_TRUE(Bridge::IsInInventoryDrag());
}

TEST(CrossEpisodeFrameworkUtility, CursorAndHoverSettingsFollowTheInputMode) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E1> copy;
    copy.Build(world);
    auto references = std::make_shared<adventure::FrameworkReferences<E1>>();
    references->settingsManager = std::make_shared<adventure::FrameworkSettingsManager<E1>>();
    references->cursorManager = std::make_shared<adventure::FrameworkCursorManager<E1>>();
    // The lambda holds its own shared pointer, so the references stay alive for as long as this
    // loader is installed.
    adventure::FrameworkSeams<E1>::Get().resourcesLoad = [references](std::string_view) {
        return references;
    };
    // Building the copy may already have looked up its references. Clearing them makes the next
    // lookup go through the loader installed above.
    adventure::FrameworkHelpers<E1>::ClearReferences();
    auto* cursor = copy.object->AddComponent<adventure::FrameworkPlayerCursor<E1>>();
    framework_test::EnterRoom(world);
    using Settings = adventure::FrameworkSettingsManager<E1>;
    using Display = adventure::FrameworkCursorManager<E1>::CursorDisplay;

    // With a gamepad, interactions appear when the cursor is over a hotspot and end when it leaves
    // the menu or the hotspot. In cursor mode they wait for a click, and only leaving the menu
    // ends them.
    Bridge::SetHoverInteractions(Mode::Gamepad);
    EXPECT_EQ(references->settingsManager->seeInteractions, Settings::SeeInteractions::CursorOverHotspot);
    EXPECT_EQ(references->settingsManager->cancelInteractions,
              Settings::CancelInteractions::CursorLeavesMenuOrHotspot);
    Bridge::SetHoverInteractions(Mode::Cursor);
    EXPECT_EQ(references->settingsManager->seeInteractions, Settings::SeeInteractions::ClickOnHotspot);
    EXPECT_EQ(references->settingsManager->cancelInteractions,
              Settings::CancelInteractions::CursorLeavesMenu);

    copy.input->interactionMenuIsOn = true;
    // Three calls cover the combinations that matter: gamepad hides the cursor even with true,
    // cursor mode with true shows it, and cursor mode with false hides it again.
    Bridge::PostHotspotHover(Mode::Gamepad, true);
    EXPECT_EQ(references->cursorManager->cursorDisplay, Display::Never);
    Bridge::PostHotspotHover(Mode::Cursor, true);
    EXPECT_EQ(references->cursorManager->cursorDisplay, Display::Always);
    Bridge::PostHotspotHover(Mode::Cursor, false);
    EXPECT_EQ(references->cursorManager->cursorDisplay, Display::Never);

    // One call has to change two things together, the manager's display setting and the enabled
    // state of the cursor component.
    Bridge::SetCursorEnabled(true);
    EXPECT_EQ(references->cursorManager->cursorDisplay, Display::Always);
    EXPECT_TRUE(cursor->IsEnabled());
    Bridge::SetCursorEnabled(false);
    EXPECT_EQ(references->cursorManager->cursorDisplay, Display::Never);
    EXPECT_FALSE(cursor->IsEnabled());
    // The seam is shared by the whole process. Without the reset, later episode 1 tests would load
    // the references made here.
    adventure::FrameworkSeams<E1>::Reset();
}

TEST(CrossEpisodeFrameworkUtility, StateQueriesOfTheActiveCopy) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E2> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    using State = adventure::FrameworkStateHandler<E2>::GameState;
    EXPECT_TRUE(Bridge::IsInteractionEnabled());
    copy.state->SetGameState(State::Cutscene);
    EXPECT_FALSE(Bridge::IsInteractionEnabled());
    copy.input->dragState = adventure::FrameworkPlayerInput<E2>::DragState::Inventory;
    EXPECT_TRUE(Bridge::IsInventoryDragState());
    // A double click is not available until the input's double-click state has been reset, which
    // the next line does.
    EXPECT_FALSE(Bridge::CanDoubleClick());
    copy.input->ResetDoubleClick();
    EXPECT_TRUE(Bridge::CanDoubleClick());
}

TEST(CrossEpisodeFrameworkUtility, ClickButtonUsesTheGivenEpisodeAndResetsItsDoubleClick) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E1> first;
    first.Build(world);
    Copy<E3> third;
    // Episode 3's copy is built but not active, so a click that reaches it proves that the episode
    // argument decides and not the active episode.
    third.Build(world, false);
    framework_test::EnterRoom(world);
    ASSERT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 1);
    auto* safe = third.AddHotspot(world, "Safe", {{12, false}});
    int clicks = 0;
    adventure::FrameworkEventManager<E3>::OnHotspotInteract().AddListener(
        [&](adventure::FrameworkHotspot<E3>& hotspot, const adventure::FrameworkButton& button) {
            // The whole condition is evaluated before the addition, so 1 is added only when both
            // the hotspot and the icon match; any other click adds 0.
            clicks += &hotspot == safe && button.iconID == 12 ? 1 : 0;
        });
    third.interaction->SetActiveHotspot(safe);
    Bridge::ClickButton(3, 12);
    EXPECT_EQ(clicks, 1);
    // Only the clicked episode has its double click reset. The input of episode 1 stays as it was,
    // although that episode is active.
    EXPECT_TRUE(third.input->CanDoubleClick());
    EXPECT_FALSE(first.input->CanDoubleClick());
    // No copy answers to episode 5, so the call does nothing and the count stays at 1.
    Bridge::ClickButton(5, 12);
    EXPECT_EQ(clicks, 1);
}

TEST(CrossEpisodeFrameworkUtility, PauseMenusAnswerFromTheFirstCopyWithMenus) {
    engine::testing::TestWorld world;
    EXPECT_FALSE(Bridge::ArePauseMenusOn());
    Copy<E1> first;
    // Neither copy is active and no room is entered, so this query does not depend on the active
    // episode.
    first.Build(world, false);
    Copy<E4> fourth;
    fourth.Build(world, false);
    fourth.AddMenu("Pause", true)->TurnOn();
    // Episode 4's pause menu is on, yet the answer is false: the first copy that has menus is
    // asked, and the bridge does not go on to the others.
    EXPECT_FALSE(Bridge::ArePauseMenusOn()) << "episode 1's copy answers";
    first.AddMenu("Pause", true)->TurnOn();
    EXPECT_TRUE(Bridge::ArePauseMenusOn());
}

}  // namespace
