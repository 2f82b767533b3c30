/*
 * Checks how navigable menus drive UI selection: which menu is current, when its start element is
 * selected, how links are repaired around hidden elements, and how the inventory menu turns a
 * chosen slot into a gamepad drag. Smaller components that change links, options or highlights
 * with platform, input mode or activation follow at the end. Menus register when they become
 * active, so they are mostly built on an inactive object and shown once their fields are set. The
 * current menu and the stack change at once, but start selection and rebakes run some frames
 * later, hence the steps before those checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InputTestWorld.h"
#include "engine/Camera.h"
#include "engine/GUILayout.h"
#include "engine/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "input/CrossPlatformMenuManager.h"
#include "input/HighlightButtonDeactivator.h"
#include "input/HighlightInteraction.h"
#include "input/InventoryMenuInputManager.h"
#include "input/RuntimeNavRebakeUtilities.h"
#include "input/UITemporarilyOverrideNavigation.h"
#include "input/XboxLanguageOptionDisable.h"
#include "inputmap/VirtualCursor.h"
#include "system/framework_integration/FrameworkCopyFixture.h"

using engine::JoystickButton;
using engine::LogLevel;
using input_test::InputWorld;
using Menu = NavigableMenuInputManager;
using MouseMode = CrossPlatformInputManager::MouseMode;
using E3 = adventure::Ep<3>;

namespace {

// Gives null both when no event system exists and when nothing is selected, so a check against
// null can't tell these two apart.
engine::GameObject* Selected() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
}

// Menus made in a test, each inactive until the test shows it, with one button as its start element.
struct Menus {
    explicit Menus(InputWorld& input) : input(input) {}

    // The object is off while it is put together, so the menu is first enabled with its start
    // element already set. With shown false it stays off for the test to switch on.
    Menu* Make(const char* name, bool shown = true) {
        engine::GameObject* object = input.world.CreateObject(name);
        object->SetActive(false);
        auto* menu = object->AddComponent<Menu>();
        auto* start = input.world.CreateWith<engine::Button>(std::string(name) + "Start", object);
        menu->SetOnStartSelect(start);
        object->SetActive(shown);
        return menu;
    }
    // Relies on Make adding the start button as the first child; children added later don't
    // disturb it.
    static engine::GameObject* Start(Menu* menu) { return menu->GetGameObject()->Child(0); }

    InputWorld& input;
};

TEST(NavigableMenuInputManager, MenusStackAndTheLastOneShownComesBack) {
    InputWorld input;
    input.WriteScenes();
    input.Enter("Room");
    CrossPlatformInputManager& layer = input.Layer();
    input.UseGamepad();
    Menus menus(input);
    Menu* a = menus.Make("A");
    input.world.Step(3);
    EXPECT_EQ(Selected(), Menus::Start(a)) << "Gamepad mode selects the start element";
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Menu);
    Menu* b = menus.Make("B");
    EXPECT_EQ(Menu::GetCurrentManager(), b);
    EXPECT_EQ(Menu::GetManagerStack(), (std::vector<Menu*>{a}));
    input.world.Step(3);
    EXPECT_EQ(Selected(), Menus::Start(b));
    Menu* c = menus.Make("C");
    input.world.Step(3);

    // The stack is {A, B} under C. A hidden menu stays in it until its turn comes: hiding C brings
    // back B, and hiding B takes A off, finds it hidden and leaves no current menu.
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(Menu::GetCurrentManager(), c) << "hiding a suspended menu changes nothing";
    EXPECT_EQ(Menu::GetManagerStack(), (std::vector<Menu*>{a, b}));
    c->GetGameObject()->SetActive(false);
    EXPECT_EQ(Menu::GetCurrentManager(), b);
    EXPECT_EQ(Selected(), nullptr) << "cleared, then selected again after two frames";
    input.world.Step(3);
    EXPECT_EQ(Selected(), Menus::Start(b));
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Menu);
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(Menu::GetCurrentManager(), nullptr) << "A was found hidden and dropped";
    EXPECT_TRUE(Menu::GetManagerStack().empty());
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Gameplay) << "each menu held one entry";
    // One pop more than the menus made: it changes nothing, so no Menu entry was left behind under
    // the current mode.
    layer.PopMouseMode();
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Gameplay);
}

TEST(NavigableMenuInputManager, DisablingASuspendedMenuLeavesTheStackAlone) {
    InputWorld input;
    input.Layer();
    Menus menus(input);
    Menu* a = menus.Make("A");
    Menu* b = menus.Make("B");
    // Switches off the component, not its object. The stack stays as it is, and when B goes away
    // it is the object's visibility that counts, so A becomes current with its component still
    // off.
    a->SetEnabled(false);
    EXPECT_EQ(Menu::GetCurrentManager(), b);
    EXPECT_EQ(Menu::GetManagerStack(), (std::vector<Menu*>{a}));
    b->SetEnabled(false);
    EXPECT_EQ(Menu::GetCurrentManager(), a) << "its object is still shown";
}

TEST(NavigableMenuInputManager, CursorModeSelectsNothingAndClearsTheSelection) {
    InputWorld input;
    input.Layer();
    Menus menus(input);
    Menu* a = menus.Make("A");
    input.world.Step(3);
    EXPECT_EQ(Selected(), nullptr);
    input.UseGamepad();
    input.world.Step(3);
    EXPECT_EQ(Selected(), Menus::Start(a));
    input.UseMouse();
    EXPECT_EQ(Selected(), nullptr);
}

TEST(NavigableMenuInputManager, SwitchedOffMenuInputSelectsNothing) {
    InputWorld input;
    input.Layer();
    Menus menus(input);
    // A static switch that outlives the world, so it is set back at the end. The check before that
    // has to be an EXPECT: a failing ASSERT would return early and leave the switch off for later
    // tests.
    Menu::CanUseNavigableMenuInput = false;
    menus.Make("A");
    input.UseGamepad();
    input.world.Step(5);
    EXPECT_EQ(Selected(), nullptr);
    Menu::CanUseNavigableMenuInput = true;
}

TEST(NavigableMenuInputManager, StartSelectionOfAMenuNoLongerCurrentSaysSo) {
    InputWorld input;
    input.Layer();
    input.UseGamepad();
    Menus menus(input);
    menus.Make("A");
    engine::LogCapture log;
    // B is shown before A's delayed start selection has run. When that one comes due, A is no
    // longer current: it logs the message and leaves the selection to B.
    Menu* b = menus.Make("B");
    input.world.Step(3);
    EXPECT_TRUE(
        log.Has(LogLevel::Info,
                "Tarnwick Exception - SelectOnStart calling selection wrong _currentlyActiveManager on A"));
    EXPECT_EQ(Selected(), Menus::Start(b));
}

TEST(NavigableMenuInputManager, StartElementSearchWalksFromTheElementBelow) {
    InputWorld input;
    input.Layer();
    input.UseGamepad();
    engine::GameObject* root = input.world.CreateObject("Menu");
    root->SetActive(false);
    auto* menu = root->AddComponent<Menu>();
    std::vector<engine::Button*> column;
    for (const char* name : {"Top", "Start", "Below", "Bottom"}) {
        auto* button = input.world.CreateWith<engine::Button>(name, root);
        button->navigation.mode = engine::Navigation::Mode::Explicit;
        column.push_back(button);
    }
    for (std::size_t i = 0; i + 1 < column.size(); ++i) {
        column[i]->navigation.selectOnDown = column[i + 1];
        column[i + 1]->navigation.selectOnUp = column[i];
    }
    // The column is Top, Start, Below, Bottom. Start can't be used and Below is hidden, so the
    // search goes down from Below and ends at Bottom.
    menu->SetOnStartSelect(column[1]);
    column[1]->interactable = false;
    column[2]->GetGameObject()->SetActive(false);
    root->SetActive(true);
    input.world.Step(3);
    EXPECT_EQ(Selected(), column[3]->GetGameObject()) << "the first shown element down from the one below";

    // With Bottom hidden as well the way down is empty, so the search turns up and passes Start,
    // which is shown but not interactable, to reach Top.
    column[3]->GetGameObject()->SetActive(false);
    menu->SelectStartSelected();
    input.world.Step(3);
    EXPECT_EQ(Selected(), column[0]->GetGameObject()) << "the up walk passes the start element itself";

    column[0]->GetGameObject()->SetActive(false);
    menu->SelectStartSelected();
    input.world.Step(20);
    EXPECT_EQ(Selected(), nullptr) << "nothing usable: it keeps retrying";
    // No new call is made after Below is shown, so only a retry still running from the last
    // SelectStartSelected can find it. The ten frames give that retry time to come round.
    column[2]->GetGameObject()->SetActive(true);
    input.world.Step(10);
    EXPECT_EQ(Selected(), column[2]->GetGameObject()) << "a retry finds it once shown";
}

TEST(RuntimeNavRebakeUtilities, WalksEndOnLoopsAndSkipHiddenElements) {
    engine::testing::TestWorld world;
    std::vector<engine::Selectable*> ring;
    for (const char* name : {"A", "B", "C"}) {
        ring.push_back(world.CreateWith<engine::Selectable>(name));
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i]->navigation.selectOnDown = ring[(i + 1) % ring.size()];
        ring[i]->GetGameObject()->SetActive(false);
    }
    const auto down = [](engine::Selectable* s) { return s->navigation.selectOnDown.Get(); };
    // With all three hidden the links run A, B, C and back to A, and the walk must end with null
    // instead of circling. Once C is shown the same walk stops there.
    EXPECT_EQ(RuntimeNavRebakeUtilities::DFS(ring[0], down), nullptr);
    ring[2]->GetGameObject()->SetActive(true);
    EXPECT_EQ(RuntimeNavRebakeUtilities::DFS(ring[0], down), ring[2]);
    EXPECT_EQ(RuntimeNavRebakeUtilities::DFS(nullptr, down), nullptr);
}

class NavigationRepair : public ::testing::Test {
protected:
    // Adds in call order, which is the order Chain links in. Explicit mode keeps navigation to the
    // links set here rather than ones worked out from the layout.
    engine::Selectable* Add(const char* name, engine::GameObject* parent = nullptr) {
        auto* s = world.CreateWith<engine::Selectable>(name, parent);
        s->navigation.mode = engine::Navigation::Mode::Explicit;
        column.push_back(s);
        return s;
    }
    void Chain() {
        for (std::size_t i = 0; i + 1 < column.size(); ++i) {
            column[i]->navigation.selectOnDown = column[i + 1];
            column[i + 1]->navigation.selectOnUp = column[i];
        }
    }
    engine::testing::TestWorld world;
    std::vector<engine::Selectable*> column;
};

TEST_F(NavigationRepair, ChainsOfHiddenElementsAreBridged) {
    engine::Selectable* a = Add("A");
    engine::Selectable* b = Add("B");
    engine::Selectable* c = Add("C");
    engine::Selectable* d = Add("D");
    Chain();
    b->GetGameObject()->SetActive(false);
    c->interactable = false;
    // All four are passed, hidden B and disabled C included, so the repair has to skip them
    // itself. The outer ends stay empty.
    const std::vector<engine::Selectable*> all{a, b, c, d};
    RuntimeNavRebakeUtilities::RecheckNavigation(all);
    EXPECT_EQ(a->navigation.selectOnDown.Get(), d);
    EXPECT_EQ(d->navigation.selectOnUp.Get(), a);
    EXPECT_EQ(a->navigation.selectOnUp.Get(), nullptr);
    EXPECT_EQ(d->navigation.selectOnDown.Get(), nullptr);
}

TEST_F(NavigationRepair, SideLinksAndOneWayLinksAreMended) {
    engine::Selectable* left = Add("Left");
    engine::Selectable* hidden = Add("Hidden");
    engine::Selectable* right = Add("Right");
    engine::Selectable* below = Add("Below");
    // The links run one way only and Chain isn't called: Left goes right to Hidden and on to
    // Right, and down to Below, which has no link back.
    left->navigation.selectOnRight = hidden;
    hidden->navigation.selectOnRight = right;
    left->navigation.selectOnDown = below;
    below->navigation.mode = engine::Navigation::Mode::Automatic;
    hidden->GetGameObject()->SetActive(false);
    const std::vector<engine::Selectable*> shown{left, right, below};
    RuntimeNavRebakeUtilities::RecheckNavigation(shown);
    EXPECT_EQ(left->navigation.selectOnRight.Get(), right);
    EXPECT_EQ(below->navigation.selectOnUp.Get(), left) << "the element below points back up";
}

TEST_F(NavigationRepair, LongChainsStopAfterTenPasses) {
    // Of the 14 elements, 1 to 12 are hidden and 13 is shown. The front starts with its link at 1
    // and moves on by one each pass, so ten passes end at 11, still a hidden element and short of
    // 13.
    for (int i = 0; i < 14; ++i) {
        Add("S");
    }
    Chain();
    for (std::size_t i = 1; i + 1 < column.size(); ++i) {
        column[i]->GetGameObject()->SetActive(false);
    }
    const std::vector<engine::Selectable*> top{column.front()};
    RuntimeNavRebakeUtilities::RecheckNavigation(top);
    EXPECT_EQ(column.front()->navigation.selectOnDown.Get(), column[11]) << "one hidden element a pass";
}

TEST(NavigableMenuInputManager, RebakeRestoresTheAuthoredLinksThenRepairs) {
    InputWorld input;
    input.Layer();
    input.UseGamepad();
    engine::GameObject* root = input.world.CreateObject("Menu");
    root->SetActive(false);
    std::vector<engine::Button*> column;
    for (const char* name : {"A", "B", "C"}) {
        auto* button = input.world.CreateWith<engine::Button>(name, root);
        button->navigation.mode = engine::Navigation::Mode::Explicit;
        column.push_back(button);
    }
    // These links are set before the menu is first enabled and are the ones it later restores.
    column[0]->navigation.selectOnDown = column[1];
    column[1]->navigation.selectOnDown = column[2];
    column[2]->navigation.selectOnUp = column[1];
    column[1]->navigation.selectOnUp = column[0];
    auto* menu = root->AddComponent<Menu>();
    menu->SetOnStartSelect(column[0]);
    int before = 0;
    // The check in the listener is what proves the restore: both the overwritten link and the
    // repaired one point to C, so the final result alone would look the same without it.
    menu->OnBeforeRecheckNavigation.AddListener([&] {
        ++before;
        EXPECT_EQ(column[0]->navigation.selectOnDown.Get(), column[1]) << "restored before the repair";
    });
    root->SetActive(true);
    column[0]->navigation.selectOnDown = column[2];
    column[1]->GetGameObject()->SetActive(false);
    // Two requests before the frame make one rebake, so the listener runs once.
    menu->StartRebakeAfterFrame();
    menu->StartRebakeAfterFrame();
    EXPECT_EQ(before, 0) << "not before the next frame";
    input.world.Step(4);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(column[0]->navigation.selectOnDown.Get(), column[2]);
    EXPECT_EQ(column[2]->navigation.selectOnUp.Get(), column[0]);
    EXPECT_EQ(Selected(), column[0]->GetGameObject());
}

TEST(NavigableMenuInputManager, DebugLayoutListsTheCurrentMenuAndTheStack) {
    InputWorld input;
    input.Layer();
    Menus menus(input);
    menus.Make("A");
    menus.Make("B");
    menus.Make("C");
    // The stack is listed from the top down, B before A, the reverse of the order
    // GetManagerStack() gives.
    Menu::DebugDrawLayout();
    EXPECT_EQ(engine::GUILayout::Lines(),
              (std::vector<std::string>{"Current active manager: C (NavigableMenuInputManager)", "Stack: 2",
                                        "B (NavigableMenuInputManager)", "A (NavigableMenuInputManager)"}));
}

TEST(NavigableMenuInputManager, GamepadMoveAndSubmitWorkTheSelectedMenu) {
    InputWorld input;
    input.Layer();
    input.UseGamepad();
    Menus menus(input);
    Menu* menu = menus.Make("Main");
    auto* first = Menus::Start(menu)->GetComponent<engine::Button>();
    auto* second = input.world.CreateWith<engine::Button>("Second", menu->GetGameObject());
    first->navigation.mode = engine::Navigation::Mode::Explicit;
    first->navigation.selectOnDown = second;
    int clicks = 0;
    second->onClick.AddListener([&] { ++clicks; });
    input.world.Step(3);
    ASSERT_EQ(Selected(), first->GetGameObject());
    input.Press(JoystickButton::DpadDown);
    EXPECT_EQ(Selected(), second->GetGameObject());
    input.Press(JoystickButton::A);
    EXPECT_EQ(clicks, 1);
}

// Episode 3's copy in "Room" with an inventory menu of two slots and the gamepad inventory over it.
struct InventoryRoom {
    // Order matters: the episode copy, its menu and the item are made before Room is entered, and
    // the gamepad inventory stays off until its element name, buttons and camera exist.
    explicit InventoryRoom(const char* elementName = "Items") {
        input.WriteScenes();
        copy.Build(input.world);
        auto* menu = copy.AddMenu("Inventory", false);
        auto box = std::make_unique<adventure::FrameworkMenuInventoryBox<E3>>();
        box->title = "Items";
        menu->elements.push_back(std::move(box));
        auto label = std::make_unique<adventure::FrameworkMenuLabel<E3>>();
        label->title = "Title";
        menu->elements.push_back(std::move(label));
        // One item only: slot 0 gets item 21 and slot 1 stays empty.
        copy.inventory->Add(21);
        input.Enter("Room");
        layer = &input.Layer();
        input.UseGamepad();
        engine::GameObject* root = input.world.CreateObject("GamepadInventory");
        root->SetActive(false);
        inventory = root->AddComponent<InventoryMenuInputManager>();
        inventory->_elementName = elementName;
        for (const char* name : {"Slot0", "Slot1"}) {
            auto* button = input.world.CreateWith<engine::Button>(name, root);
            // Off the centre on both axes and by different amounts, so a wrong sign or a mix-up of
            // x and y shows in the cursor position.
            button->GetGameObject()->AddComponent<engine::RectTransform>()->position = {2.0f, -1.0f, 0.0f};
            inventory->_inventoryItemButtons.emplace_back(button);
            slots.push_back(button);
        }
        inventory->SetOnStartSelect(slots[0]);
        auto* camera = input.world.CreateWith<engine::Camera>("Camera");
        camera->GetGameObject()->SetTag("UICamera");
        root->SetActive(true);
        input.world.Step(3);
    }
    // Raises the click event itself, so neither a gamepad press nor the button's interactable
    // state comes into it.
    void Click(int slot) {
        slots[static_cast<std::size_t>(slot)]->Select();
        slots[static_cast<std::size_t>(slot)]->onClick.Invoke();
    }
    // Can be read while the pointer is off, which the empty-slot test does for its before and
    // after.
    engine::Vector2 CursorPosition() {
        return layer->GetGameObject()
            ->GetComponentInChildren<inputmap::VirtualCursor>(true)
            ->ScreenPosition();
    }

    // Declared first and destroyed last, because the plain pointers below refer to objects in its
    // world.
    InputWorld input;
    framework_test::Copy<E3> copy;
    CrossPlatformInputManager* layer = nullptr;
    InventoryMenuInputManager* inventory = nullptr;
    std::vector<engine::Button*> slots;
};

TEST(InventoryMenuInputManager, PickingAnItemStartsAGamepadDragFromItsButton) {
    InventoryRoom room;
    EXPECT_TRUE(room.slots[0]->interactable) << "the pointer is off under a menu in Gamepad mode";
    room.Click(0);
    // A default item stands in when nothing was picked, so a failed pick shows as a wrong id and
    // not as a read of an empty optional.
    EXPECT_EQ(room.copy.inventory->selectedItem.value_or(adventure::FrameworkInvItem{}).id, 21);
    EXPECT_FALSE(room.slots[0]->interactable);
    EXPECT_FALSE(room.slots[1]->interactable);
    EXPECT_TRUE(room.layer->IsCursorActive()) << "the drag turns the pointer on";
    room.input.world.Step();
    // The camera shows 10 units over the 1080 pixels of the screen's height.
    const float unitsToPixels = 1080.0f / 10.0f;
    // With 108 pixels to a unit, the button at (2, -1) lies at 960 + 216 = 1176 and 540 - 108 =
    // 432, counted from the middle of a 1920 by 1080 screen.
    EXPECT_NEAR(room.CursorPosition().x, 960.0f + 2.0f * unitsToPixels, 0.01f);
    EXPECT_NEAR(room.CursorPosition().y, 540.0f - 1.0f * unitsToPixels, 0.01f);
}

TEST(InventoryMenuInputManager, AnEmptySlotPicksNothingUp) {
    InventoryRoom room;
    const engine::Vector2 before = room.CursorPosition();
    room.Click(1);
    room.input.world.Step();
    EXPECT_FALSE(room.copy.inventory->selectedItem.has_value());
    EXPECT_TRUE(room.slots[1]->interactable);
    EXPECT_EQ(room.CursorPosition(), before);
}

TEST(InventoryMenuInputManager, ANonInventoryElementIsReported) {
    // Title names the label in the same menu, so the element exists but isn't an inventory box.
    InventoryRoom room("Title");
    engine::LogCapture log;
    room.Click(0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "InventoryMenuInputManager attached to a noninventory canvas"));
    EXPECT_FALSE(room.copy.inventory->selectedItem.has_value());
}

TEST(InventoryMenuInputManager, AFinishedDragReturnsToTheSlots) {
    InventoryRoom room;
    room.Click(0);
    room.input.world.Step();
    // Empties the selected item without going through the menu. The next frame has to find that
    // the drag has no item left and give the slots back.
    room.copy.inventory->SetNull();
    room.input.world.Step();
    EXPECT_TRUE(room.slots[0]->interactable) << "the stale drag ended, the pointer is off again";
    room.input.world.Step(3);
    EXPECT_EQ(Selected(), room.slots[0]->GetGameObject());
    room.inventory->GetGameObject()->SetActive(false);
    // The event is raised on a hidden button on purpose: a handler left on it would still run.
    room.slots[0]->onClick.Invoke();
    EXPECT_FALSE(room.copy.inventory->selectedItem.has_value()) << "the pick-up handlers went with the menu";
}

TEST(UITemporarilyOverrideNavigation, OverridesWhileShownAndKeepsTheFirstLinksForGood) {
    engine::testing::TestWorld world;
    auto* target = world.CreateWith<engine::Selectable>("Target");
    auto* authored = world.CreateWith<engine::Selectable>("Authored");
    auto* other = world.CreateWith<engine::Selectable>("Other");
    target->navigation.selectOnDown = authored;
    auto* panel = world.CreateWith<UITemporarilyOverrideNavigation>("Panel");
    UITemporarilyOverrideNavigation::NavigationOverrideDefinition definition;
    definition.Target = target;
    definition.OverrideValue.selectOnDown = other;
    panel->_navigationOverrides.push_back(definition);
    panel->Setup();
    EXPECT_EQ(target->navigation.selectOnDown.Get(), other);
    // A second Setup must not store the links again: it would take the override for the original,
    // and hiding the panel would then put back other instead of authored.
    panel->Setup();
    panel->GetGameObject()->SetActive(false);
    EXPECT_EQ(target->navigation.selectOnDown.Get(), authored) << "the first stored links, not the override";
    panel->Setup();
    EXPECT_EQ(target->navigation.selectOnDown.Get(), authored) << "nothing while hidden";
}

TEST(CrossPlatformMenuManager, ConsoleKindDecidesTheContentsAndAChangeRebakes) {
    InputWorld input;
    input.Layer();
    ApplicationManager& application = ApplicationManager::Instance();
    application.SetCurrentTargetPlatform(TargetPlatform::Android);
    engine::GameObject* object = input.world.CreateObject("Options");
    object->SetActive(false);
    object->AddComponent<Menu>();
    auto* platformMenu = object->AddComponent<CrossPlatformMenuManager>();
    std::vector<std::string> raised;
    // Added while the object is off, so that the event raised on activation is heard.
    platformMenu->OnConsolePlatform.AddListener([&] { raised.push_back("console"); });
    platformMenu->OnNoNConsolePlatform.AddListener([&] { raised.push_back("standalone"); });
    int rebakes = 0;
    object->GetComponent<Menu>()->OnBeforeRecheckNavigation.AddListener([&] { ++rebakes; });
    object->SetActive(true);
    EXPECT_EQ(raised, (std::vector<std::string>{"console"})) << "mobile counts as console";
    application.SetCurrentTargetPlatform(TargetPlatform::Xbox);
    input.world.Step(2);
    EXPECT_EQ(rebakes, 0) << "no rebake at creation nor within one kind";
    // Android, Xbox and PS4 are one kind, Linux and Windows the other. Only the step to Linux
    // crosses over, so it raises the event and asks for the one rebake.
    application.SetCurrentTargetPlatform(TargetPlatform::Linux);
    application.SetCurrentTargetPlatform(TargetPlatform::Windows);
    input.world.Step(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"console", "standalone"}));
    EXPECT_EQ(rebakes, 1);
    engine::Object::Destroy(object);
    input.world.Step();
    // Crosses back to the console kind; a destroyed component that still listened would add a
    // third entry.
    application.SetCurrentTargetPlatform(TargetPlatform::PS4);
    EXPECT_EQ(raised.size(), 2u);
}

TEST(XboxLanguageOptionDisable, HidesTheOptionOnXboxOnceAndRebakes) {
    InputWorld input;
    input.Layer();
    ApplicationManager& application = ApplicationManager::Instance();
    application.SetCurrentTargetPlatform(TargetPlatform::Android);
    engine::GameObject* screen = input.world.CreateObject("Settings");
    auto* menu = input.world.CreateWith<Menu>("Menu", screen);
    auto* language = input.world.CreateWith<engine::Button>("Language", menu->GetGameObject());
    auto* disable = screen->AddComponent<XboxLanguageOptionDisable>();
    disable->_toDisable = language;
    int rebakes = 0;
    menu->OnBeforeRecheckNavigation.AddListener([&] { ++rebakes; });
    input.world.Step(3);
    EXPECT_TRUE(language->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rebakes, 0) << "already shown";
    // The option is switched and a rebake asked for only when its shown state really changes,
    // which the counts follow: 0 at the start, 1 for Xbox, still 1 for the repeat, 2 for Switch.
    application.SetCurrentTargetPlatform(TargetPlatform::Xbox);
    input.world.Step(2);
    EXPECT_FALSE(language->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rebakes, 1);
    application.SetCurrentTargetPlatform(TargetPlatform::Xbox);
    input.world.Step(2);
    EXPECT_EQ(rebakes, 1) << "a second Xbox report changes nothing";
    application.SetCurrentTargetPlatform(TargetPlatform::Switch);
    input.world.Step(2);
    EXPECT_TRUE(language->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rebakes, 2);
}

TEST(HighlightButtonDeactivator, HoverLooksLikeRest) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Button");
    auto* button = object->AddComponent<engine::Button>();
    // Set before the component is added: it copies normalColor over highlightedColor at that
    // point, with no frame in between, and leaves the fade and the pressed colour alone.
    button->colors.normalColor = {0.1f, 0.2f, 0.3f, 1.0f};
    button->colors.fadeDuration = 0.4f;
    object->AddComponent<HighlightButtonDeactivator>();
    EXPECT_EQ(button->colors.highlightedColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(button->colors.fadeDuration, 0.4f);
    EXPECT_EQ(button->colors.pressedColor, engine::ColorBlock{}.pressedColor);
}

TEST(HighlightInteraction, PointerHighlightsInCursorModeAndGamepadClicksOfItsIcons) {
    InputWorld input;
    input.Layer();
    engine::GameObject* icon = input.world.CreateObject("Icon");
    icon->SetActive(false);
    auto* image = input.world.CreateWith<engine::Image>("Highlight", icon);
    auto* highlight = icon->AddComponent<HighlightInteraction>();
    highlight->HighlightImage = image;
    highlight->InteractionIds = {4, 5};
    icon->SetActive(true);
    EXPECT_FALSE(image->IsEnabled());
    highlight->OnPointerEnter();
    EXPECT_TRUE(image->IsEnabled());
    input.UseGamepad();
    EXPECT_TRUE(image->IsEnabled()) << "a change to Gamepad leaves it shown";
    highlight->OnPointerExit();
    highlight->OnPointerEnter();
    EXPECT_FALSE(image->IsEnabled()) << "no pointer highlight in Gamepad mode";
    // The first argument is the same in both calls, so the second decides: 3 isn't in
    // InteractionIds and 5 is.
    CrossPlatformInputManager::OnClickButton.Invoke(2, 3);
    EXPECT_FALSE(image->IsEnabled());
    CrossPlatformInputManager::OnClickButton.Invoke(2, 5);
    EXPECT_TRUE(image->IsEnabled());
    // OnClickButton is static and outlives the icon, so a handler left on it would be called for a
    // disabled object.
    icon->SetActive(false);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_TRUE(CrossPlatformInputManager::OnClickButton.IsEmpty()) << "stops listening when disabled";
}

}  // namespace
