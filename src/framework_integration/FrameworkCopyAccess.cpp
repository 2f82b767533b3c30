/*
 * Turns an episode number known only at run time into calls on that episode's framework copy.
 * Apart from the time-scale call, which is fixed to episode 1, each method hands a templated
 * lambda to EpisodeCopyDispatch, which supplies the copy's type. Where the lambda uses a service,
 * it fetches it from the locator and tests it for null, so a missing service ends like an unknown
 * episode number: nothing happens, or the query answers false or an empty optional. No state is
 * kept here; services are looked up anew on each call.
 */
#include "framework_integration/FrameworkCopyAccess.h"

#include "adventure/Episodes.h"
#include "engine/Time.h"
#include "framework_integration/EpisodeCopyDispatch.h"

namespace {

template <class E>
using Locator = adventure::FrameworkServiceLocator<E>;

}  // namespace

bool FrameworkCopyAccess::HasPlayer(int episode) {
    return EpisodeCopyDispatch::Ask(episode, false,
                                    []<class E>() { return Locator<E>::Player() != nullptr; });
}

bool FrameworkCopyAccess::HasStateHandler(int episode) {
    return EpisodeCopyDispatch::Ask(episode, false,
                                    []<class E>() { return Locator<E>::StateHandler() != nullptr; });
}

void FrameworkCopyAccess::SetPausedState(int episode) {
    EpisodeCopyDispatch::Visit(episode, []<class E>() {
        using State = typename adventure::FrameworkStateHandler<E>::GameState;
        auto* handler = Locator<E>::StateHandler();
        if (handler == nullptr) {
            return;
        }
        // Episode 1's release has no setter of its own: its state field is written directly.
        if constexpr (E::episode == 1) {
            // The old state is stored only when it is not already Paused. Pausing twice in a row
            // keeps the state from before the first pause; without the test the second call would
            // overwrite it with Paused.
            if (handler->gameState != State::Paused) {
                handler->lastNonPausedState = handler->gameState;
            }
            handler->gameState = State::Paused;
        } else {
            handler->SetGameState(State::Paused);
        }
    });
}

void FrameworkCopyAccess::RestoreLastNonPausedState(int episode) {
    EpisodeCopyDispatch::Visit(episode, []<class E>() {
        if (auto* handler = Locator<E>::StateHandler()) {
            handler->RestoreLastNonPausedState();
        }
    });
}

void FrameworkCopyAccess::UnpauseSceneSettingsWithPlayerInputTimeScale() {
    using E = adventure::Ep<1>;
    // The time scale of play that the player input holds; normal speed when the copy has none.
    const auto* input = Locator<E>::PlayerInput();
    const float timeScale = input != nullptr ? input->timeScale : 1.0f;
    // Without scene settings the scale is set on the engine directly, so it is applied either way.
    if (auto* settings = Locator<E>::SceneSettings()) {
        settings->UnpauseGame(timeScale);
    } else {
        engine::Time::SetTimeScale(timeScale);
    }
}

void FrameworkCopyAccess::ChangeSceneByName(int episode, const char* sceneName) {
    EpisodeCopyDispatch::Visit(episode, [sceneName]<class E>() {
        if (auto* changer = Locator<E>::SceneChanger()) {
            changer->ChangeScene(adventure::FrameworkSceneInfo<E>{sceneName, -1}, false, false);
        }
    });
}

void FrameworkCopyAccess::ChangeSceneByName(int episode, const std::string& sceneName, bool saveRoomData) {
    // Capturing the name by reference works because Visit runs the lambda before it returns; a
    // deferred call could outlive the argument.
    EpisodeCopyDispatch::Visit(episode, [&sceneName, saveRoomData]<class E>() {
        if (auto* changer = Locator<E>::SceneChanger()) {
            changer->ChangeScene(adventure::FrameworkSceneInfo<E>{sceneName, -1}, saveRoomData, false);
        }
    });
}

bool FrameworkCopyAccess::CanChangeScene(int episode) {
    return EpisodeCopyDispatch::Ask(episode, false, []<class E>() {
        const auto* changer = Locator<E>::SceneChanger();
        // A progress of 1.0 counts as no load running, so 0.5 answers false and 1.0 answers true.
        return changer != nullptr && changer->GetLoadingProgress() >= 1.0f;
    });
}

bool FrameworkCopyAccess::LoadSaveGame(int episode, std::string_view saveText) {
    return EpisodeCopyDispatch::Ask(episode, false, [saveText]<class E>() {
        auto* saves = Locator<E>::SaveSystem();
        return saves != nullptr && saves->LoadSaveGame(saveText);
    });
}

void FrameworkCopyAccess::ToggleGlobalBoolean(int episode, int id) {
    EpisodeCopyDispatch::Visit(episode, [id]<class E>() {
        using Variables = adventure::FrameworkGlobalVariables<E>;
        Variables::SetBooleanValue(id, !Variables::GetBooleanValue(id));
    });
}

bool FrameworkCopyAccess::HasSaveSystem(int episode) {
    return EpisodeCopyDispatch::Ask(episode, false,
                                    []<class E>() { return Locator<E>::SaveSystem() != nullptr; });
}

bool FrameworkCopyAccess::HasOptions(int episode) {
    return EpisodeCopyDispatch::Ask(episode, false,
                                    []<class E>() { return Locator<E>::Options() != nullptr; });
}

void FrameworkCopyAccess::GatherSaveFiles(int episode) {
    EpisodeCopyDispatch::Visit(episode, []<class E>() {
        if (auto* saves = Locator<E>::SaveSystem()) {
            saves->GatherSaveFiles();
        }
    });
}

void FrameworkCopyAccess::ReloadOptions(int episode) {
    EpisodeCopyDispatch::Visit(episode, []<class E>() {
        // Episode 1 loads through its options object, so nothing happens without one; the others
        // use a static reload. Only the chosen branch is instantiated, so the copies need not
        // share one interface.
        if constexpr (E::episode == 1) {
            if (auto* options = Locator<E>::Options()) {
                options->LoadPrefs();
            }
        } else {
            adventure::FrameworkOptions<E>::ReloadPrefs();
        }
    });
}

std::optional<int> FrameworkCopyAccess::LanguageNumber(int episode) {
    // Ask takes its result type from the fallback, and the lambda states its own because returning
    // both an int and nullopt would not deduce to a single type.
    return EpisodeCopyDispatch::Ask(episode, std::optional<int>(), []<class E>() -> std::optional<int> {
        if constexpr (E::episode == 1) {
            return adventure::FrameworkOptions<E>::GetLanguageNumber();
        } else {
            const auto* options = Locator<E>::Options();
            // The object and its data must both exist, so the caller can tell missing options from
            // language number 0.
            if (options == nullptr || !options->optionsData) {
                return std::nullopt;
            }
            return options->GetLanguage();
        }
    });
}
