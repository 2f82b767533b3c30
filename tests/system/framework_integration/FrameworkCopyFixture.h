#pragma once

#include <memory>
#include <string>

#include "adventure/Episodes.h"
#include "core/ApplicationManager.h"
#include "engine/ClassState.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace framework_test {

// The services of one episode's framework copy on one kept object, as the copy's persistent engine
// would hold them, with the menus the bridge works on.
template <class E>
struct Copy {
    using Menu = adventure::FrameworkMenu<E>;

    engine::GameObject* object = nullptr;
    adventure::FrameworkStateHandler<E>* state = nullptr;
    adventure::FrameworkPlayerInteraction<E>* interaction = nullptr;
    adventure::FrameworkPlayerMenus<E>* menus = nullptr;
    adventure::FrameworkPlayerInput<E>* input = nullptr;
    adventure::FrameworkRuntimeInventory<E>* inventory = nullptr;
    adventure::FrameworkSceneChanger<E>* changer = nullptr;
    adventure::FrameworkPlayer<E>* player = nullptr;
    Menu* interactionMenu = nullptr;
    // Turns of the copy's interaction menus, counted by the menus' class-wide hook, which the test owns.
    static inline engine::ClassState<int> menuTurnedOff;
    static inline engine::ClassState<int> menuTurnedOn;

    // withPlayer false leaves the copy loaded but without a player.
    void Build(engine::testing::TestWorld& world, bool withPlayer = true) {
        object = world.CreateObject("Copy" + std::to_string(E::episode));
        engine::Object::KeepAcrossLoads(object);
        state = object->AddComponent<adventure::FrameworkStateHandler<E>>();
        interaction = object->AddComponent<adventure::FrameworkPlayerInteraction<E>>();
        menus = object->AddComponent<adventure::FrameworkPlayerMenus<E>>();
        input = object->AddComponent<adventure::FrameworkPlayerInput<E>>();
        inventory = object->AddComponent<adventure::FrameworkRuntimeInventory<E>>();
        changer = object->AddComponent<adventure::FrameworkSceneChanger<E>>();
        if (withPlayer) {
            player = object->AddComponent<adventure::FrameworkPlayer<E>>();
        }
        auto menu = std::make_unique<Menu>();
        menu->title = "Interaction";
        menu->appearType = Menu::AppearType::OnInteraction;
        Menu::OnMenuTurned = [](Menu& turned, bool on) {
            if (turned.appearType == Menu::AppearType::OnInteraction) {
                ++(on ? menuTurnedOn : menuTurnedOff).Held();
            }
        };
        interactionMenu = menu.get();
        menus->menus.push_back(std::move(menu));
        adventure::FrameworkServiceLocator<E>::ClearCache();
    }

    Menu* AddMenu(std::string title, bool pauses) {
        auto menu = std::make_unique<Menu>();
        menu->title = std::move(title);
        menu->pauseWhenEnabled = pauses;
        Menu* raw = menu.get();
        menus->menus.push_back(std::move(menu));
        return raw;
    }

    adventure::FrameworkHotspot<E>* AddHotspot(engine::testing::TestWorld& world, std::string name,
                                               std::initializer_list<std::pair<int, bool>> buttons) {
        auto* hotspot = world.CreateWith<adventure::FrameworkHotspot<E>>(std::move(name));
        for (const auto& [icon, disabled] : buttons) {
            adventure::FrameworkButton button;
            button.iconID = icon;
            button.isDisabled = disabled;
            hotspot->useButtons.push_back(button);
        }
        return hotspot;
    }
};

// A world with two plain scenes and the application manager; loading "Room" makes the first copy with
// a player the active episode.
inline void WriteRooms(engine::testing::TestWorld& world) {
    world.WriteScenes({{"Room", R"({"objects": []})"}, {"Launcher", R"({"objects": []})"}});
    ApplicationManager::Instance();
}

inline void EnterRoom(engine::testing::TestWorld& world) {
    engine::SceneManager::LoadScene("Room");
    world.Step();
}

}  // namespace framework_test
