// A framework copy's hotspots with their interaction menus linked to the scene's interface: clicks and the
// cursor open and close the menus, the linked panel shows the icons the hotspot offers and runs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CountAction.h"
#include "adventure/Episodes.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A room of episode N: a camera of size 5.4 over a 1920 x 1080 screen (100 pixels a unit), a desk at
// (3, -1) with a use and a look icon, a door at (-6, 0) with one exit icon, and the interface that the
// copy's menu "Interaction" is linked to by constant ids: the panel (10), the label text (11), the use (12)
// and look (13) buttons.
template <int N>
class Room {
public:
    using E = adventure::Ep<N>;
    using Menu = adventure::FrameworkMenu<E>;
    using Settings = adventure::FrameworkSettingsManager<E>;
    using Locator = adventure::FrameworkServiceLocator<E>;

    // Order matters here: the settings and menus go behind the loader first, then the camera,
    // interface and hotspots are built, and the persistent engine comes last. One step lets it
    // start before the services are taken from the locator.
    explicit Room(typename Settings::SeeInteractions see = Settings::SeeInteractions::ClickOnHotspot) {
        auto references = std::make_shared<adventure::FrameworkReferences<E>>();
        references->settingsManager = std::make_shared<Settings>();
        references->settingsManager->seeInteractions = see;
        references->settingsManager->cancelInteractions =
            Settings::CancelInteractions::CursorLeavesMenuOrHotspot;
        references->menuManager = std::make_shared<adventure::FrameworkMenuManager<E>>();
        auto menu = std::make_unique<Menu>();
        menu->title = "Interaction";
        menu->appearType = Menu::AppearType::OnInteraction;
        menu->linkedUiID = 10;
        auto name = std::make_unique<adventure::FrameworkMenuLabel<E>>();
        name->labelType = adventure::FrameworkMenuLabel<E>::LabelType::Hotspot;
        name->uiTextID = 11;
        menu->elements.push_back(std::move(name));
        // Each pair joins an icon to its button's constant id: icon 0 to the use button (12), icon
        // 2 to the look button (13). Icon 4, the door's exit, has no element in this menu.
        for (const auto& [icon, id] : {std::pair{0, 12}, std::pair{2, 13}}) {
            auto offered = std::make_unique<adventure::FrameworkMenuInteraction<E>>();
            offered->iconID = icon;
            offered->uiButtonID = id;
            menu->elements.push_back(std::move(offered));
        }
        // The raw pointer is taken before the move; the menu manager owns the menu from the next
        // line on.
        interactionMenu = menu.get();
        references->menuManager->menus.push_back(std::move(menu));
        // The lambda holds its own shared pointer, so the references outlive this constructor for
        // as long as the loader is installed.
        adventure::FrameworkSeams<E>::Get().resourcesLoad = [references](std::string_view path) {
            return path.ends_with("References") ? references : nullptr;
        };
        adventure::FrameworkHelpers<E>::ClearReferences();

        engine::GameObject* camera = world.CreateObject("MainCamera");
        camera->SetTag(engine::Camera::MainCameraTag);
        // The size is half the visible height, so 1080 pixels cover 10.8 units, which gives the
        // 100 pixels a unit that the tests' screen points rely on.
        camera->AddComponent<engine::Camera>()->orthographicSize = 5.4f;
        camera->SetPosition({0.0f, 0.0f, -10.0f});

        panel = Linked(world.CreateObject("InteractionMenu"), 10);
        panel->AddComponent<engine::RectTransform>();
        // The panel starts inactive, so a test that sees it active knows that the menu turned it
        // on.
        panel->SetActive(false);
        label = Linked(world.CreateObject("Label"), 11)->template AddComponent<engine::Text>();
        use = Linked(world.CreateObject("Use", panel), 12)->template AddComponent<engine::Button>();
        look = Linked(world.CreateObject("Look", panel), 13)->template AddComponent<engine::Button>();

        // At 100 pixels a unit from the screen's centre (960, 540), the desk's centre is at (1260,
        // 440) and the door's at (360, 540). The boxes are 2 units wide and high, so the desk
        // covers x 1160 to 1360 and y 340 to 540.
        desk = Hotspot("Desk", {3.0f, -1.0f, 0.0f}, {{0, &used}, {2, &looked}});
        // The look icon is offered in two ways, as the second use button and as the look
        // interaction; a test that wants it gone has to turn off both.
        desk->provideLookInteraction = true;
        desk->lookButton = desk->useButtons[1];
        door = Hotspot("Door", {-6.0f, 0.0f, 0.0f}, {{4, &exited}});
        world.CreateWith<adventure::FrameworkPersistentEngine<E>>("PersistentEngine");
        world.Step();
        input = Locator::PlayerInput();
        menus = Locator::PlayerMenus();
    }
    // The seam and the references belong to the episode, not to the room, so they are cleared here
    // to keep one test's setup out of the next.
    ~Room() {
        adventure::FrameworkHelpers<E>::ClearReferences();
        adventure::FrameworkSeams<E>::Reset();
    }

    // The pointer at that screen point, pressing the primary button when asked, for one frame.
    void Point(float x, float y, bool press = false) {
        input->OverrideMousePositionGlobal({x, y});
        if (press) {
            engine::Input::QueueMouseButton(0, true);
        }
        world.Step();
        // The release gets a frame of its own, so the next call with press set counts as a new
        // click rather than a continued hold.
        if (press) {
            engine::Input::QueueMouseButton(0, false);
            world.Step();
        }
    }
    // Both sides must agree: the menu's own state and the scene object that shows it.
    bool Open() const { return interactionMenu->IsEnabled() && panel->ActiveSelf(); }

    engine::testing::TestWorld world;
    Menu* interactionMenu = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;
    engine::Button* use = nullptr;
    engine::Button* look = nullptr;
    adventure::FrameworkHotspot<E>* desk = nullptr;
    adventure::FrameworkHotspot<E>* door = nullptr;
    adventure::FrameworkPlayerInput<E>* input = nullptr;
    adventure::FrameworkPlayerMenus<E>* menus = nullptr;
    int used = 0;
    int looked = 0;
    int exited = 0;

private:
    // Gives the object the constant id by which a menu finds it, and returns it so that calls can
    // be chained.
    engine::GameObject* Linked(engine::GameObject* object, int id) {
        object->AddComponent<adventure::FrameworkConstantID<E>>()->constantID = id;
        return object;
    }

    // A counting step stands for each list's real work.
    using Count = adventure::testing::CountAction<E>;

    // Builds a hotspot whose icons each run a separate action list on an object of its own, such
    // as "Desk0" and "Desk2". The list's one step gets a pointer to a counter, so a test can tell
    // which icon ran and how often.
    adventure::FrameworkHotspot<E>* Hotspot(const std::string& name, engine::Vector3 at,
                                            std::initializer_list<std::pair<int, int*>> icons) {
        engine::GameObject* object = world.CreateObject(name);
        object->SetPosition(at);
        object->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 2.0f};
        auto* hotspot = object->AddComponent<adventure::FrameworkHotspot<E>>();
        hotspot->hotspotName = name;
        for (const auto& [icon, counter] : icons) {
            engine::GameObject* list = world.CreateObject(name + std::to_string(icon));
            list->AddComponent<adventure::FrameworkInteraction<E>>()->actions.push_back(
                std::make_unique<Count>(counter));
            adventure::FrameworkButton button;
            button.iconID = icon;
            button.interaction = list;
            hotspot->useButtons.push_back(button);
        }
        return hotspot;
    }
};

TEST(HotspotMenusTest, AClickOpensTheLinkedMenuWithTheHotspotsIconsAndAnIconRunsItsList) {
    Room<2> room;
    EXPECT_FALSE(room.panel->ActiveSelf()) << "a linked menu that is off hides its object";
    room.Point(1260.0f, 440.0f, true);
    ASSERT_TRUE(room.Open());
    EXPECT_TRUE(room.use->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(room.look->GetGameObject()->ActiveSelf());
    EXPECT_EQ(room.label->text, "Desk");
    EXPECT_EQ(room.interactionMenu->rectTransform.Get(),
              room.panel->template GetComponent<engine::RectTransform>());

    // World point (2.4, -3.4) lies 140 pixels below the desk's lower edge, so the cursor has left
    // the hotspot while the menu is open.
    room.Point(1200.0f, 200.0f);
    EXPECT_TRUE(room.Open()) << "an open menu stays while the cursor goes to its icons";
    EXPECT_TRUE(room.look->Press());
    EXPECT_EQ(room.looked, 1);
    EXPECT_EQ(room.used, 0);
    EXPECT_FALSE(room.Open()) << "the menu closes once its icon ran";

    // A second click shows that the menu opens again after an icon closed it, and that the use
    // button runs the other list.
    room.Point(1260.0f, 440.0f, true);
    EXPECT_TRUE(room.use->Press());
    EXPECT_EQ(room.used, 1);
}

TEST(HotspotMenusTest, AnOpenMenuShowsOnlyTheIconsItsHotspotOffers) {
    Room<3> room;
    room.desk->useButtons[1].isDisabled = true;
    room.desk->provideLookInteraction = false;
    // The door's button carries icon 4, which no menu element shows. It still leaves the desk with
    // a second enabled use button, because a hotspot with a single icon runs it at once instead of
    // opening the menu.
    room.desk->useButtons.push_back(room.door->useButtons[0]);
    room.Point(1260.0f, 440.0f, true);
    ASSERT_TRUE(room.Open());
    EXPECT_TRUE(room.use->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(room.look->GetGameObject()->ActiveSelf());
}

TEST(HotspotMenusTest, AOneIconHotspotRunsAtOnceAndAClickBesideTheHotspotsClosesTheMenu) {
    Room<4> room;
    room.Point(360.0f, 540.0f, true);
    EXPECT_EQ(room.exited, 1);
    EXPECT_FALSE(room.Open());
    // The label names the door although its menu did not open.
    EXPECT_EQ(room.label->text, "Door");

    room.Point(1260.0f, 440.0f, true);
    ASSERT_TRUE(room.Open());
    // This is world point (0, 4.6), away from both boxes.
    room.Point(960.0f, 1000.0f, true);
    EXPECT_FALSE(room.Open());
    EXPECT_FALSE(room.panel->ActiveSelf());
}

TEST(HotspotMenusTest, ClicksWaitForNormalPlay) {
    Room<2> room;
    auto* state = adventure::FrameworkServiceLocator<adventure::Ep<2>>::StateHandler();
    // Outside the normal state, neither the door's immediate run nor the desk's menu may react to
    // a click.
    state->SetGameState(adventure::FrameworkStateHandler<adventure::Ep<2>>::GameState::Cutscene);
    room.Point(360.0f, 540.0f, true);
    room.Point(1260.0f, 440.0f, true);
    EXPECT_EQ(room.exited, 0);
    EXPECT_FALSE(room.Open());
}

TEST(HotspotMenusTest, CursorOverModeOpensOnTheHotspotAndClosesOffItWithEpisodeOnesFlag) {
    using Settings = adventure::FrameworkSettingsManager<adventure::Ep<1>>;
    Room<1> room(Settings::SeeInteractions::CursorOverHotspot);
    room.Point(1260.0f, 440.0f);
    EXPECT_TRUE(room.Open());
    EXPECT_TRUE(room.input->interactionMenuIsOn);
    // The cursor goes straight from the desk to the door. The desk's menu closes, and since
    // nothing was clicked, the door's single icon does not run either.
    room.Point(360.0f, 540.0f);
    EXPECT_FALSE(room.Open()) << "a one-icon hotspot opens nothing";
    EXPECT_FALSE(room.input->interactionMenuIsOn);
    EXPECT_EQ(room.exited, 0);
}

TEST(HotspotMenusTest, ScriptOnlyModeOpensNothingOnAClick) {
    using Settings = adventure::FrameworkSettingsManager<adventure::Ep<3>>;
    Room<3> room(Settings::SeeInteractions::ViaScriptOnly);
    room.Point(1260.0f, 440.0f, true);
    EXPECT_FALSE(room.Open());
    // The same menu opens when code asks for it, so the mode blocks the click and not the menu
    // itself.
    room.menus->EnableInteractionMenus(room.desk);
    room.world.Step();
    EXPECT_TRUE(room.Open());
}

TEST(HotspotMenusTest, ASceneLoadLinksTheMenusToTheNewScenesInterface) {
    // The scene text names a component by its type string, so the types must be registered before
    // the scene loads.
    Qv_Episode02::RegisterTypes();
    Room<2> room;
    room.world.WriteScenes({{"Next", R"({"objects": [
        {"name": "Panel", "active": false, "components": [
            {"type": "Qv_Episode02.FrameworkConstantID", "fields": {"constantID": 10}}]}]})"}});
    // Without the old panel, id 10 has no object left in the world, so a later link can come from
    // the loaded scene alone.
    engine::Object::Destroy(room.panel);
    room.world.Step();
    EXPECT_EQ(room.interactionMenu->linkedObject.Get(), nullptr);
    engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Additive);
    room.world.Step(2);
    const engine::GameObject* linked = room.interactionMenu->linkedObject.Get();
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetName(), "Panel");
    // The new panel is inactive in the scene, so its link was found while it was off, and opening
    // the menu turns it on.
    room.menus->EnableInteractionMenus(room.desk);
    EXPECT_TRUE(linked->ActiveSelf());
}

}  // namespace
