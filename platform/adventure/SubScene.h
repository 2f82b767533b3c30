/*
 * Lets a scene that opens beside the active one wait as a sub-scene and later take over. The
 * checker's Awake finds that its object is outside the active scene, creates a SubScene object and
 * hands itself to Initialise. That collects the scene's parts, switches off its locator, camera
 * and player, and registers with the scene changer. MakeMain later switches the camera and locator
 * on, makes the scene the active one and destroys the sub-scene's object. Initialise has to run
 * before MakeMain, which works on the references it stored.
 */
#pragma once

#include <string>

#include "adventure/EngineVersionHandler.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkMainCamera.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkSceneInfo.h"
#include "adventure/FrameworkSceneSettings.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Component.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace adventure {

// The checker and the sub-scene refer to each other, so the checker is declared ahead of its
// definition.
template <class E>
class MultiSceneChecker;
template <class E>
class FrameworkSceneChanger;

// A scene open beside the main one (episodes 2 to 4). Its own service locator, camera and
// player stay inactive while the main scene's framework runs both.
template <class E>
class SubScene : public engine::Component {
public:
    const FrameworkSceneInfo<E>& SceneInfo() const { return sceneInfo; }
    FrameworkLocalVariables<E>* LocalVariables() const { return localVariables.Get(); }
    FrameworkSceneSettings<E>* SceneSettings() const { return sceneSettings.Get(); }

    void Initialise(MultiSceneChecker<E>& multiSceneChecker);

    // This sub-scene becomes the main scene.
    void MakeMain() {
        // A scene may have no camera or locator of its own; that step is then skipped.
        if (auto* camera = mainCamera.Get()) {
            camera->GetGameObject()->SetActive(true);
        }
        if (auto* locator = serviceLocator.Get()) {
            locator->GetGameObject()->SetActive(true);
        }
        // The cache may still hold the services of the scene that was main until now, so it is
        // emptied once this scene's locator is on.
        FrameworkServiceLocator<E>::ClearCache();
        // Initialise moved this object into the scene it stands for, so the object's own scene is
        // the one to activate.
        engine::SceneManager::SetActiveScene(GetGameObject()->GetScene());
        // Comes last, because the steps above still use this object and its references.
        engine::Object::Destroy(GetGameObject());
    }

private:
    FrameworkSceneInfo<E> sceneInfo;
    engine::Ref<FrameworkLocalVariables<E>> localVariables;
    engine::Ref<FrameworkSceneSettings<E>> sceneSettings;
    engine::Ref<FrameworkServiceLocator<E>> serviceLocator;
    engine::Ref<FrameworkMainCamera<E>> mainCamera;
};

// Sits on a scene's engine object: when the scene opens beside the active one, it makes the
// scene a sub-scene.
template <class E>
class MultiSceneChecker : public engine::Component {
protected:
    void Awake() override {
        // With hasSubScenes false the body is discarded at compile time, and a scene opened beside
        // another gets no SubScene.
        if constexpr (E::hasSubScenes) {
            if (!EngineVersionHandler<E>::ObjectIsInActiveScene(GetGameObject())) {
                auto* subScene = engine::GameObject::Create("SubScene")->AddComponent<SubScene<E>>();
                subScene->Initialise(*this);
            }
        }
    }
};

// Fills the references from the checker's object and scene, then silences the scene's own
// framework objects. A part that is not found leaves its reference empty and its step is skipped.
template <class E>
void SubScene<E>::Initialise(MultiSceneChecker<E>& multiSceneChecker) {
    engine::GameObject* checkerObject = multiSceneChecker.GetGameObject();
    engine::Scene* scene = checkerObject->GetScene();
    auto& seams = FrameworkSeams<E>::Get();
    GetGameObject()->SetName("SubScene " + engine::FormatInt(seams.sceneNumber(*scene)));
    sceneInfo = {scene->Name(), seams.sceneNumber(*scene)};
    localVariables = checkerObject->GetComponent<FrameworkLocalVariables<E>>();
    sceneSettings = checkerObject->GetComponent<FrameworkSceneSettings<E>>();
    // The new object must sit in the checker's scene before the lookups below, which are given
    // this object to tell whose scene to search.
    engine::SceneManager::MoveToScene(GetGameObject(), scene);
    serviceLocator =
        EngineVersionHandler<E>::template GetOwnSceneInstance<FrameworkServiceLocator<E>>(*GetGameObject());
    if (auto* locator = serviceLocator.Get()) {
        locator->GetGameObject()->SetActive(false);
    }
    mainCamera =
        EngineVersionHandler<E>::template GetOwnSceneInstance<FrameworkMainCamera<E>>(*GetGameObject());
    if (auto* camera = mainCamera.Get()) {
        camera->GetGameObject()->SetActive(false);
    }
    if (auto* player =
            EngineVersionHandler<E>::template GetOwnSceneInstance<FrameworkPlayer<E>>(*GetGameObject())) {
        player->GetGameObject()->SetActive(false);
    }
    // Asked for after this scene's own locator has been switched off. Without a scene changer the
    // sub-scene is set up but not registered.
    if (auto* changer = FrameworkServiceLocator<E>::SceneChanger()) {
        changer->RegisterSubScene(this);
    }
}

}  // namespace adventure
