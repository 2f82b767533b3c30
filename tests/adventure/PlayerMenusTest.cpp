/*
 * Checks how framework menus go on and off and what follows from it: pausing, the save button's
 * visibility and the scene objects linked to a menu. The fixtures fill a player menus component
 * first and then add the persistent engine to the same object, which makes the services reachable
 * through the locator. Tests turn menus on directly, by a simulated button or through a menu link,
 * and step the world where a change is picked up by a frame update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/Episodes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace {

// Adds a pausing menu with one element named "SaveButton". The list takes ownership, and the
// returned raw pointer is good for as long as the menu stays in it.
template <class Menus, class Menu, class Label>
Menu* AddPauseMenu(Menus& menus) {
    auto menu = std::make_unique<Menu>();
    menu->title = "Pause";
    menu->pauseWhenEnabled = true;
    auto button = std::make_unique<Label>();
    button->title = "SaveButton";
    menu->elements.push_back(std::move(button));
    Menu* raw = menu.get();
    menus.menus.push_back(std::move(menu));
    return raw;
}

TEST(PlayerMenusTest, EpisodeFourShowsTheSaveButtonOnceSavingIsUnlocked) {
    engine::testing::TestWorld world;
    auto* object = world.CreateObject("PersistentEngine");
    auto* menus = object->AddComponent<Qv_Episode04::FrameworkPlayerMenus>();
    auto* pause = AddPauseMenu<Qv_Episode04::FrameworkPlayerMenus, Qv_Episode04::FrameworkMenu,
                               Qv_Episode04::FrameworkMenuButton>(*menus);
    // Added after the menus component, so the engine has to take up the one already on its object;
    // the assertion below would fail if the locator gave another.
    object->AddComponent<Qv_Episode04::FrameworkPersistentEngine>();
    ASSERT_EQ(Qv_Episode04::FrameworkServiceLocator::PlayerMenus(), menus);
    menus->lockSave = true;
    pause->TurnOn();
    auto* saveButton = pause->GetElementWithName("SaveButton");
    EXPECT_FALSE(saveButton->isVisible);
    EXPECT_TRUE(menus->ArePauseMenusOn());
    // A frame with the lock still set must leave the button hidden; it comes back in the first
    // frame after the lock is lifted.
    world.Step();
    EXPECT_FALSE(saveButton->isVisible);
    menus->lockSave = false;
    world.Step();
    EXPECT_TRUE(saveButton->isVisible);
    // Once the button is shown again, the component no longer remembers it as the one it hid.
    EXPECT_EQ(menus->_invisibleSaveButton, nullptr);
}

TEST(PlayerMenusTest, EarlierEpisodesSetTheSaveButtonOnlyWhenThePauseMenuOpens) {
    engine::testing::TestWorld world;
    auto* object = world.CreateObject("PersistentEngine");
    auto* menus = object->AddComponent<Qv_Episode02::FrameworkPlayerMenus>();
    auto* pause = AddPauseMenu<Qv_Episode02::FrameworkPlayerMenus, Qv_Episode02::FrameworkMenu,
                               Qv_Episode02::FrameworkMenuButton>(*menus);
    object->AddComponent<Qv_Episode02::FrameworkPersistentEngine>();
    menus->lockSave = true;
    pause->TurnOn();
    auto* state = Qv_Episode02::FrameworkServiceLocator::StateHandler();
    EXPECT_EQ(state->gameState, Qv_Episode02::FrameworkStateHandler::GameState::Paused);
    menus->lockSave = false;
    // The lock is lifted while the menu is already open. A frame passes without changing the
    // button, since this episode decides its visibility as the menu turns on.
    world.Step();
    EXPECT_FALSE(pause->GetElementWithName("SaveButton")->isVisible);
    pause->TurnOff();
    EXPECT_EQ(state->gameState, Qv_Episode02::FrameworkStateHandler::GameState::Normal);
}

// Like AddPauseMenu but with no elements, and with the appear type and pausing left to the caller.
// The list owns the menu here too.
template <class Menus, class Menu>
Menu* AddMenu(Menus& menus, const char* title, typename Menu::AppearType appear, bool pauses) {
    auto menu = std::make_unique<Menu>();
    menu->title = title;
    menu->appearType = appear;
    menu->pauseWhenEnabled = pauses;
    Menu* raw = menu.get();
    menus.menus.push_back(std::move(menu));
    return raw;
}

// Episode 2's engine object with a pause menu that the "Pause" button turns on and off, a save menu that
// pauses too, and an in-game bar shown during play; the button is pressed by setting `pressed`.
struct KeyMenus {
    using Menu = Qv_Episode02::FrameworkMenu;
    using State = Qv_Episode02::FrameworkStateHandler::GameState;
    engine::testing::TestWorld world;
    Qv_Episode02::FrameworkPlayerMenus* menus = nullptr;
    Menu* pause = nullptr;
    Menu* save = nullptr;
    Menu* inGame = nullptr;
    bool pressed = false;

    // The three menus exist before the engine component is added, and the button delegate is set
    // last because it needs the player input that the locator then provides.
    KeyMenus() {
        auto* object = world.CreateObject("PersistentEngine");
        menus = object->AddComponent<Qv_Episode02::FrameworkPlayerMenus>();
        pause = AddMenu<Qv_Episode02::FrameworkPlayerMenus, Menu>(*menus, "Pause",
                                                                  Menu::AppearType::OnInputKey, true);
        pause->toggleKey = "Pause";
        save =
            AddMenu<Qv_Episode02::FrameworkPlayerMenus, Menu>(*menus, "Save", Menu::AppearType::Manual, true);
        inGame = AddMenu<Qv_Episode02::FrameworkPlayerMenus, Menu>(*menus, "InGame",
                                                                   Menu::AppearType::DuringGameplay, false);
        object->AddComponent<Qv_Episode02::FrameworkPersistentEngine>();
        // The delegate captures this, so a KeyMenus has to stay where it was built. Asked about
        // another button name, it answers false.
        Qv_Episode02::FrameworkServiceLocator::PlayerInput()->InputGetButtonDownDelegate.Add(
            [this](const std::string& button) { return pressed && button == "Pause"; });
    }
    // The flag is up for exactly one step, so one call counts as one button press; held over two
    // frames it would toggle the menu twice.
    void Press() {
        pressed = true;
        world.Step();
        pressed = false;
    }
    State GameState() const { return Qv_Episode02::FrameworkServiceLocator::StateHandler()->gameState; }
};

TEST(PlayerMenusTest, AKeyMenuTogglesAtItsButtonButDoesNotOpenOverAnotherMenuThePlayerWorks) {
    KeyMenus copy;
    // The first step starts the components with no button pressed, and the key menu stays off. The
    // in-game bar is on during play, yet it does not stop the key menu from opening below.
    copy.world.Step();
    EXPECT_FALSE(copy.pause->IsEnabled());
    copy.Press();
    EXPECT_TRUE(copy.pause->IsEnabled());
    EXPECT_EQ(copy.GameState(), KeyMenus::State::Paused);
    copy.Press();
    EXPECT_FALSE(copy.pause->IsEnabled());
    EXPECT_EQ(copy.GameState(), KeyMenus::State::Normal);

    copy.save->TurnOn();
    copy.Press();
    EXPECT_FALSE(copy.pause->IsEnabled()) << "the save menu is up";
    EXPECT_TRUE(copy.save->IsEnabled());
    copy.save->TurnOff();

    // A menu shown by hand that does not pause (a journal) keeps the key menu shut as well.
    auto* journal = AddMenu<Qv_Episode02::FrameworkPlayerMenus, KeyMenus::Menu>(
        *copy.menus, "Journal", KeyMenus::Menu::AppearType::Manual, false);
    journal->TurnOn();
    copy.Press();
    EXPECT_FALSE(copy.pause->IsEnabled());
    // With the journal gone, the same press opens the menu, so it was the journal that held it
    // back.
    journal->TurnOff();
    copy.Press();
    EXPECT_TRUE(copy.pause->IsEnabled());
}

TEST(PlayerMenusTest, AGameplayMenuIsOnExactlyWhileTheGameIsInItsNormalState) {
    KeyMenus copy;
    copy.world.Step();
    EXPECT_TRUE(copy.inGame->IsEnabled());
    copy.Press();
    EXPECT_FALSE(copy.inGame->IsEnabled()) << "paused";
    copy.Press();
    EXPECT_TRUE(copy.inGame->IsEnabled());
    // A cutscene is not a pause, so this shows that the bar follows the normal state itself and
    // not just the absence of a pause.
    Qv_Episode02::FrameworkServiceLocator::StateHandler()->SetGameState(KeyMenus::State::Cutscene);
    copy.world.Step();
    EXPECT_FALSE(copy.inGame->IsEnabled());
}

TEST(PlayerMenusTest, EpisodeFourAsksOnePauseForPauseMenusThatAreOnTogether) {
    engine::testing::TestWorld world;
    std::vector<bool> requests;
    // The lambda refers to the local vector, so the seam is reset at the end of the test. It
    // records each request in order, repeats included.
    Qv_Episode04::FrameworkSeams::Get().pauseFramework = [&](bool pause) { requests.push_back(pause); };
    auto* object = world.CreateObject("PersistentEngine");
    auto* menus = object->AddComponent<Qv_Episode04::FrameworkPlayerMenus>();
    using Menu = Qv_Episode04::FrameworkMenu;
    auto* pause =
        AddMenu<Qv_Episode04::FrameworkPlayerMenus, Menu>(*menus, "Pause", Menu::AppearType::Manual, true);
    auto* save =
        AddMenu<Qv_Episode04::FrameworkPlayerMenus, Menu>(*menus, "Save", Menu::AppearType::Manual, true);
    object->AddComponent<Qv_Episode04::FrameworkPersistentEngine>();
    // The pause menu's save button: the save menu comes on before the pause menu goes off.
    pause->TurnOn();
    save->TurnOn();
    pause->TurnOff();
    save->TurnOff();
    // Four switches give two requests: pause on asks for true, save on and pause off ask for
    // nothing because one pausing menu stays up, and save off asks for false.
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    Qv_Episode04::FrameworkSeams::Reset();
}

// Episode 3's engine object with a save menu of three slots: a canvas linked by its constant id shows it,
// and a menu link turns it on and shows its slots.
struct LinkedSaveMenu {
    using Menu = Qv_Episode03::FrameworkMenu;
    engine::testing::TestWorld world;
    Menu* save = nullptr;
    Qv_Episode03::FrameworkMenuLink* link = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* saveButton = nullptr;
    std::vector<engine::Text*> slots;

    // Two separate ties are set up: the constant id 7 lets the menu show its canvas, and the menu
    // link joins the elements, by their titles, to the objects that display them.
    LinkedSaveMenu() {
        // The brackets mark a label that went through translation, so a test can tell it from the
        // raw one.
        Qv_Episode03::FrameworkSeams::Get().translateSaveLabel = [](std::string_view label) {
            return "[" + std::string(label) + "]";
        };
        auto* object = world.CreateObject("PersistentEngine");
        auto* menus = object->AddComponent<Qv_Episode03::FrameworkPlayerMenus>();
        save =
            AddMenu<Qv_Episode03::FrameworkPlayerMenus, Menu>(*menus, "Save", Menu::AppearType::Manual, true);
        auto list = std::make_unique<Qv_Episode03::FrameworkMenuSavesList>();
        list->title = "SavesList";
        // This is the text of a slot that has no save.
        list->newSaveText = "-";
        save->elements.push_back(std::move(list));
        auto button = std::make_unique<Qv_Episode03::FrameworkMenuButton>();
        button->title = "SaveButton";
        save->elements.push_back(std::move(button));
        object->AddComponent<Qv_Episode03::FrameworkPersistentEngine>();

        canvas = world.CreateObject("SaveMenu");
        // The canvas starts off, so the tests can see the menu turn it on.
        canvas->SetActive(false);
        canvas->AddComponent<Qv_Episode03::FrameworkConstantID>()->constantID = 7;
        save->linkedUiID = 7;
        saveButton = world.CreateObject("Save");
        saveButton->SetParent(canvas);
        Qv_Episode03::FrameworkMenuLink::ElementLink slotLinks{"SavesList", {}, {}};
        // The slots are numbered from 1 like the saves, while the vector starts at 0, so save 2
        // appears in slots[1].
        for (int i = 1; i <= 3; ++i) {
            auto* text = world.CreateWith<engine::Text>("Slot" + std::to_string(i));
            text->GetGameObject()->SetParent(canvas);
            slots.push_back(text);
            slotLinks.uiSlots.emplace_back(text);
        }
        link = object->AddComponent<Qv_Episode03::FrameworkMenuLink>();
        link->menuName = "Save";
        // The list is linked through its text slots and has no object of its own; the button is
        // linked to an object and has no slots.
        link->elements = {slotLinks, {"SaveButton", saveButton, {}}};
    }
    // The seam is shared by the episode, so the translation is removed along with this setup.
    ~LinkedSaveMenu() { Qv_Episode03::FrameworkSeams::Reset(); }
    std::vector<std::string> SlotTexts() const {
        std::vector<std::string> texts;
        for (const engine::Text* text : slots) {
            texts.push_back(text->text);
        }
        return texts;
    }
};

TEST(MenuLinkTest, TheCanvasFollowsItsMenuAndTheSlotsShowTheShownLabels) {
    LinkedSaveMenu copy;
    auto* saves = Qv_Episode03::FrameworkServiceLocator::SaveSystem();
    // The save is written while the menu is off, so its label can reach the slots only when the
    // link opens the menu.
    ASSERT_TRUE(saves->SaveGame(2, true, ""));
    copy.world.Step();
    EXPECT_FALSE(copy.canvas->ActiveSelf());

    copy.link->TurnOn();
    EXPECT_TRUE(copy.canvas->ActiveSelf()) << "at once, not a frame later";
    EXPECT_TRUE(copy.save->IsEnabled());
    const std::string label = saves->GatherSaveFiles().front().label;
    // Finding the text at position 0 means that the label starts with it; the rest of the label is
    // left open.
    EXPECT_EQ(label.rfind("Save 2 (", 0), 0u) << label;
    // Save 2 fills the middle slot, translated, and the slots around it keep the text for no save.
    EXPECT_EQ(copy.SlotTexts(), (std::vector<std::string>{"-", "[" + label + "]", "-"}));

    copy.save->GetElementWithName("SaveButton")->isVisible = false;
    copy.world.Step();
    EXPECT_FALSE(copy.saveButton->ActiveSelf()) << "a hidden element hides its object";

    // The menu goes off by itself, as a save turns it off: the canvas follows by the end of the frame.
    copy.save->TurnOff();
    copy.world.Step();
    EXPECT_FALSE(copy.canvas->ActiveSelf());
    // Save 1 did not exist at the first opening, so seeing it in the first slot shows that the
    // list was read again.
    ASSERT_TRUE(saves->SaveGame(1, true, ""));
    copy.link->TurnOn();
    EXPECT_EQ(copy.SlotTexts()[0].rfind("[Save 1 (", 0), 0u) << "the slots are gathered each time it opens";
}
}  // namespace
