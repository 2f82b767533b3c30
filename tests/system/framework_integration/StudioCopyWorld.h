#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/Episodes.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/testing/TestWorld.h"

namespace studio_test {

// A fresh world with the framework copy of episode E started: its references (speech, menu and variables
// managers held here), its persistent engine, and a scene engine object with the service locator and the
// scene's local variables. Lists, characters and sounds are made on demand; the copy's seams and cached
// references are put back when the world goes.
template <class E>
class StudioCopyWorld {
public:
    using List = adventure::FrameworkActionList<E>;
    using Action = adventure::FrameworkAction<E>;
    using Menu = adventure::FrameworkMenu<E>;

    // Starts the copy in a world of the caller's, or in one of its own.
    explicit StudioCopyWorld(engine::testing::TestWorld* external = nullptr)
        : owned_(external != nullptr ? nullptr : std::make_unique<engine::testing::TestWorld>()),
          world(external != nullptr ? *external : *owned_) {
        references->speechManager = std::make_shared<adventure::FrameworkSpeechManager<E>>();
        references->menuManager = std::make_shared<adventure::FrameworkMenuManager<E>>();
        references->variablesManager = std::make_shared<adventure::FrameworkVariablesManager<E>>();
        references->settingsManager = std::make_shared<adventure::FrameworkSettingsManager<E>>();
        auto held = references;
        adventure::FrameworkSeams<E>::Get().resourcesLoad =
            [held](std::string_view path) -> std::shared_ptr<engine::Asset> {
            return path.ends_with("References") ? held : nullptr;
        };
        adventure::FrameworkHelpers<E>::ClearReferences();
        persistent = world.CreateObject("PersistentEngine");
        persistent->template AddComponent<adventure::FrameworkPersistentEngine<E>>();
        sceneEngine = world.CreateObject("GameEngine");
        locals = sceneEngine->template AddComponent<adventure::FrameworkLocalVariables<E>>();
        sceneEngine->template AddComponent<adventure::FrameworkServiceLocator<E>>();
        adventure::FrameworkServiceLocator<E>::ClearCache();
    }
    ~StudioCopyWorld() {
        adventure::FrameworkHelpers<E>::ClearReferences();
        adventure::FrameworkSeams<E>::Reset();
        adventure::FrameworkEventManager<E>::OnDoubleClickHotspot = nullptr;
        Menu::OnMenuTurned = nullptr;
    }

    // A scene list holding the given steps (the list owns them); raw pointers of the steps stay valid.
    template <class... Steps>
    List* MakeList(const std::string& name, std::unique_ptr<Steps>... steps) {
        auto* list = world.template CreateWith<List>(name);
        (list->actions.push_back(std::move(steps)), ...);
        return list;
    }

    template <class T>
    T* Add(List& list) {
        auto step = std::make_unique<T>();
        T* raw = step.get();
        list.actions.push_back(std::move(step));
        return raw;
    }

    Menu* AddMenu(const std::string& title) {
        auto menu = std::make_unique<Menu>();
        menu->title = title;
        Menu* raw = menu.get();
        references->menuManager->menus.push_back(std::move(menu));
        return raw;
    }

    void SetGlobalBool(int id, bool value) {
        adventure::FrameworkServiceLocator<E>::RuntimeVariables()->SetBooleanValue(id, value);
    }

private:
    std::unique_ptr<engine::testing::TestWorld> owned_;

public:
    engine::testing::TestWorld& world;
    std::shared_ptr<adventure::FrameworkReferences<E>> references =
        std::make_shared<adventure::FrameworkReferences<E>>();
    engine::GameObject* persistent = nullptr;
    engine::GameObject* sceneEngine = nullptr;
    adventure::FrameworkLocalVariables<E>* locals = nullptr;
};

}  // namespace studio_test

namespace studio_test {

// A step that counts its runs and skips and, with hold above 0, keeps its list waiting that long.
template <class E>
class MarkStep : public adventure::FrameworkAction<E> {
public:
    float hold = 0.0f;
    int runs = 0;
    int skips = 0;
    std::string lastText;
    int textParameterID = -1;

    using typename adventure::FrameworkAction<E>::Parameters;

    void AssignValues(Parameters& parameters) override {
        if (auto* p = this->GetParameterWithID(parameters, textParameterID)) {
            lastText = p->stringValue;
        }
    }
    float Run() override {
        if (this->isRunning) {
            this->isRunning = false;
            return 0.0f;
        }
        ++runs;
        this->isRunning = hold > 0.0f;
        return hold;
    }
    void Skip() override { ++skips; }
};

}  // namespace studio_test
