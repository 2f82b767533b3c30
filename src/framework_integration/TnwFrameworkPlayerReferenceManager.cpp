/*
 * Swaps one episode's player assets in and the others' out by way of a short-lived additive scene.
 * LoadPlayersForEpisode clears the other copies, stores the episode and the awaited scene name,
 * and starts CRTLoad, which loads the scene and drives the loading screen. The scene event then
 * reaches SceneLoaded, which fills the copy, unloads the scene and raises the finished flag. A
 * caller that polls IsFinished therefore waits for the event, not for the end of the routine.
 */
#include "framework_integration/TnwFrameworkPlayerReferenceManager.h"

#include <memory>

#include "adventure/Episodes.h"
#include "bundles/CustomLoadingScreen.h"
#include "core/BuildSettings.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Memory.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/TypeRegistry.h"
#include "engine/Waits.h"
#include "framework_integration/CustomPlayerReferenceHolder.h"
#include "framework_integration/EpisodeCopyDispatch.h"

namespace {

// The template itself when its root holds that copy's player component, else nothing.
template <class E>
std::shared_ptr<engine::Template> PlayerOf(const std::shared_ptr<engine::Template>& candidate) {
    // A template whose root carries another episode's player component gives null, as does a
    // player type that is not registered. SetupPlayers stores that null, so a mismatched template
    // empties its slot.
    const engine::TypeInfo* player =
        engine::TypeRegistry::Find(std::type_index(typeid(adventure::FrameworkPlayer<E>)));
    if (candidate == nullptr || player == nullptr || !candidate->RootHasComponent(*player)) {
        return nullptr;
    }
    return candidate;
}

}  // namespace

TnwFrameworkPlayerReferenceManager* TnwFrameworkPlayerReferenceManager::Instance() {
    if (TnwFrameworkPlayerReferenceManager* existing = _instance.Get()) {
        return existing;
    }
    auto* manager = engine::Object::FindObjectOfType<TnwFrameworkPlayerReferenceManager>();
    if (manager == nullptr) {
        manager =
            engine::GameObject::Create(ForcedObjectName)->AddComponent<TnwFrameworkPlayerReferenceManager>();
    }
    _instance = manager;
    manager->Initialize();
    return manager;
}

// Appends the names and adds two listeners, so a second run on the same manager would double both.
// The order of the names matters: episode n is read at index n - 1.
void TnwFrameworkPlayerReferenceManager::Initialize() {
    for (const char* name : {"PlayerRefEp1", "PlayerRefEp2", "PlayerRefEp3", "PlayerRefEp4"}) {
        PlayerEpisodeIdSceneNames.emplace_back(name);
    }
    _isFinished = false;
    // The listeners hold a reference that is checked at each event instead of a bare pointer, so
    // an event that finds no manager is ignored.
    const engine::Ref<TnwFrameworkPlayerReferenceManager> self(this);
    _loadedListener = engine::SceneManager::SceneLoaded().AddListener(
        [self](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (TnwFrameworkPlayerReferenceManager* manager = self.Get()) {
                manager->SceneLoaded(scene, mode);
            }
        });
    _unloadedListener = engine::SceneManager::SceneUnloaded().AddListener([self](engine::Scene& scene) {
        if (TnwFrameworkPlayerReferenceManager* manager = self.Get()) {
            manager->SceneUnloaded(scene);
        }
    });
}

void TnwFrameworkPlayerReferenceManager::OnDestroy() {
    engine::SceneManager::SceneLoaded().RemoveListener(_loadedListener);
    engine::SceneManager::SceneUnloaded().RemoveListener(_unloadedListener);
}

void TnwFrameworkPlayerReferenceManager::LoadPlayersForEpisode(int episodeID) {
    engine::Log::Error("TnwQv - LoadPlayersForEpisode " + engine::FormatInt(episodeID));
    if (episodeID < 1 || episodeID > static_cast<int>(PlayerEpisodeIdSceneNames.size())) {
        // Nothing to prepare: the caller goes on rather than waiting for a scene that is not there.
        engine::Log::Error("TnwQv - LoadPlayersForEpisode " + engine::FormatInt(episodeID) +
                           " - there is no such episode");
        _isFinished = true;
        return;
    }
    const Tarnwick::Data::BuildSettings* settings = Tarnwick::Data::BuildSettings::Instance();
    // Without the settings asset the switch keeps its default, on.
    if (settings != nullptr && !settings->UseAsyncPlayerTemplates) {
        if (auto* screen = VTL_123::CustomLoadingScreen::Instance()) {
            screen->SetLoadingValue(1.0f);
        }
        _isFinished = true;
        return;
    }
    _isFinished = false;
    // For episode 2 this clears copies 1, 3 and 4. It has to come before the sweep below, because
    // assets that those copies still refer to would count as used.
    for (int episode = 1; episode <= 4; ++episode) {
        if (episode != episodeID) {
            ClearSettingsManager(episode);
        }
    }
    UnloadUnusedAssetsAndCollect();
    // Both fields must be set before the routine starts: CRTLoad reads the scene name, and
    // SceneLoaded compares it and uses the episode. Episode 3 takes index 2, "PlayerRefEp3".
    _episodeID = episodeID;
    _sceneNameWaitingToLoad = PlayerEpisodeIdSceneNames[static_cast<std::size_t>(episodeID - 1)];
    StartRoutine(CRTLoad());
}

engine::Routine TnwFrameworkPlayerReferenceManager::CRTLoad() {
    VTL_123::CustomLoadingScreen* screen = VTL_123::CustomLoadingScreen::Instance();
    const engine::Ref<VTL_123::CustomLoadingScreen> screenRef(screen);
    // The screen's flag is remembered before it is switched off, so that the value found here is
    // the one put back when loading is done.
    const bool useFadeValue = screen != nullptr && screen->UseFadeValueAsLoadingValue;
    if (screen != nullptr) {
        screen->UseFadeValueAsLoadingValue = false;
        screen->SetLoadingValue(0.0f);
    }
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(_sceneNameWaitingToLoad, engine::LoadSceneMode::Additive);
    while (true) {
        const float progress = load != nullptr ? (load->IsDone() ? 1.0f : load->Progress()) : 1.0f;
        VTL_123::CustomLoadingScreen* current = screenRef.Get();
        // Progress below 0.9 is stretched over the whole bar, so 0.45 shows as 0.5. From 0.9 on,
        // or without an operation, the bar is set full and the routine ends.
        if (progress < 0.9f) {
            if (current != nullptr) {
                current->SetLoadingValue(progress / 0.9f);
            }
            co_await engine::NextFrame{};
            continue;
        }
        if (current != nullptr) {
            current->SetLoadingValue(1.0f);
            current->UseFadeValueAsLoadingValue = useFadeValue;
        }
        co_return;
    }
}

void TnwFrameworkPlayerReferenceManager::SceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    if (mode != engine::LoadSceneMode::Additive || scene.Name() != _sceneNameWaitingToLoad) {
        return;
    }
    if (const auto* holder = engine::Object::FindObjectOfType<CustomPlayerReferenceHolder>()) {
        // The references have to be copied before the scene is unloaded, since the holder is an
        // object of a loaded scene.
        SetupPlayers(_episodeID, *holder);
        engine::SceneManager::UnloadSceneAsync(&scene);
        UnloadUnusedAssetsAndCollect();
    } else {
        engine::Log::Error("No PR found - scene loaded " + scene.Name());
    }
    _isFinished = true;
}

void TnwFrameworkPlayerReferenceManager::SceneUnloaded(engine::Scene& scene) {
    if (scene.Name() == _sceneNameWaitingToLoad) {
        // The unload started in SceneLoaded finishes later, so assets still in use during the
        // sweep there get a second chance to be released here.
        UnloadUnusedAssetsAndCollect();
    }
}

void TnwFrameworkPlayerReferenceManager::SetupPlayers(int episodeID,
                                                      const CustomPlayerReferenceHolder& refHolder) {
    EpisodeCopyDispatch::Visit(episodeID, [&refHolder]<class E>() {
        auto* references = adventure::FrameworkHelpers<E>::GetReferences();
        if (references == nullptr) {
            return;
        }
        if (const auto& settings = references->settingsManager) {
            if (refHolder.DefaultPlayerTemplate) {
                settings->player = PlayerOf<E>(refHolder.DefaultPlayerTemplate);
            }
            // Stops at the shorter list: with three templates and five slots, slots 0 to 2 are
            // written and 3 and 4 stay as they are.
            for (std::size_t i = 0; i < refHolder.PlayerTemplates.size() && i < settings->players.size();
                 ++i) {
                settings->players[i].playerOb = PlayerOf<E>(refHolder.PlayerTemplates[i]);
            }
        }
        // An entry that is not this copy's manager type casts to null, and that null replaces
        // whatever the copy held before.
        references->inventoryManager = std::dynamic_pointer_cast<adventure::FrameworkInventoryManager<E>>(
            refHolder.FrameworkInventoryManager);
        references->menuManager =
            std::dynamic_pointer_cast<adventure::FrameworkMenuManager<E>>(refHolder.FrameworkMenuManager);
    });
}

// Gives up this copy's shared ownership; the sweep that the caller runs afterwards does the
// unloading. The player slots themselves stay in the list, because SetupPlayers fills them by
// index.
void TnwFrameworkPlayerReferenceManager::ClearSettingsManager(int episodeID) {
    EpisodeCopyDispatch::Visit(episodeID, []<class E>() {
        auto* references = adventure::FrameworkHelpers<E>::GetReferences();
        if (references == nullptr) {
            return;
        }
        if (const auto& settings = references->settingsManager) {
            settings->player.reset();
            for (auto& slot : settings->players) {
                slot.playerOb.reset();
            }
        }
        references->inventoryManager.reset();
        references->menuManager.reset();
    });
}

void TnwFrameworkPlayerReferenceManager::UnloadUnusedAssetsAndCollect() {
    engine::Resources::UnloadUnusedAssets();
    engine::Memory::CollectGarbage();
}
