/*
 * Takes an episode choice, warns when an autosave exists, and otherwise goes straight to
 * LaunchChosenEpisode. A launch takes the shared start gate, fades to black, and continues in
 * OnFadedToBlack and the LoadChosenEpisode routine. The gate stays held through those steps;
 * ComeBack releases it and brings the launcher back. The choice is kept in _chosenEpisodeIndex, so
 * confirming the warning needs no argument.
 */
#include "launcher/ChooseEpisodeUIManager.h"

#include <array>
#include <string_view>

#include "bundles/ABRuntimeEpisodeManager.h"
#include "bundles/CustomLoadingScreen.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "launcher/LauncherRoad.h"
#include "launcher/LauncherSelectables.h"
#include "launcher/LauncherStartGate.h"

namespace {

constexpr std::array<std::string_view, 4> kAutosaveNames{"Vantrell_0", "VantrellE2_0", "VTL_Episode_3_0",
                                                         "VTL_Episode_4_0"};
constexpr std::array<std::string_view, 3> kSaveExtensions{".save", ".savx", ".savj"};

std::string NewGameRequest(int episode) {
    return "new game ep=" + engine::FormatInt(episode);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

void ChooseEpisodeUIManager::Awake() {
    LauncherSelectables::RecheckBelow(*GetGameObject());
}

bool ChooseEpisodeUIManager::HasAutosave(int episodeIndex) {
    if (!LauncherRoad::IsEpisode(episodeIndex)) {
        LauncherRoad::WarnNoSuchEpisode(episodeIndex);
        return false;
    }
    // Episodes count from 1 and the table from 0: episode 3 reads index 2, VTL_Episode_3_0, and
    // tries it with the three extensions in turn.
    const std::string name(kAutosaveNames[static_cast<std::size_t>(episodeIndex - 1)]);
    for (std::string_view extension : kSaveExtensions) {
        const std::string path =
            engine::Application::PersistentDataPath() + "/" + name + std::string(extension);
        if (engine::FileSystem::IsFile(path)) {
            return true;
        }
    }
    return false;
}

bool ChooseEpisodeUIManager::IsLaunching() const {
    return LauncherStartGate::IsHeldBy(*this);
}

void ChooseEpisodeUIManager::SetupEpisodeIndexNewGame(int episodeIndex) {
    // Asked before anything changes, so a refused request leaves the panels and the chosen index
    // alone.
    if (!LauncherStartGate::Allows(NewGameRequest(episodeIndex))) {
        return;
    }
    // The object has to be active for the routine that OnFadedToBlack starts later.
    GetGameObject()->SetActive(true);
    _chosenEpisodeIndex = episodeIndex;
    if (HasAutosave(episodeIndex)) {
        SetShown(FullScreenBackButton, true);
        SetShown(AutosaveWarningPanel, true);
        return;
    }
    SetShown(FullScreenBackButton, false);
    SetShown(AutosaveWarningPanel, false);
    LaunchChosenEpisode();
}

void ChooseEpisodeUIManager::ChooseEpisode(int episodeIndex) {
    if (!LauncherStartGate::Allows(NewGameRequest(episodeIndex))) {
        return;
    }
    _chosenEpisodeIndex = episodeIndex;
    if (HasAutosave(episodeIndex)) {
        SetShown(AutosaveWarningPanel, true);
        return;
    }
    LaunchChosenEpisode();
}

void ChooseEpisodeUIManager::BackToMenu() {
    SetShown(FullScreenBackButton, false);
    SetShown(AutosaveWarningPanel, false);
}

void ChooseEpisodeUIManager::LaunchChosenEpisode() {
    const int episode = _chosenEpisodeIndex;
    // Checked before the fade: a start that cannot happen leaves the launcher as it is.
    if (!LauncherRoad::IsEpisode(episode)) {
        LauncherRoad::WarnNoSuchEpisode(episode);
        return;
    }
    VTL_123::CustomLoadingScreen* screen = VTL_123::CustomLoadingScreen::Instance();
    if (screen == nullptr) {
        engine::Log::Error("ChooseEpisodeUIManager :- no loading screen, the episode is not started");
        return;
    }
    // The gate is taken last, after the checks that can still refuse, because returning early once
    // it is taken would leave it held.
    if (!LauncherStartGate::TryBegin(*this, NewGameRequest(episode))) {
        return;
    }
    // The fade can outlast this object, so the callback holds a reference that may turn null. The
    // episode is copied because the public field could change in the meantime.
    const engine::Ref<ChooseEpisodeUIManager> self(this);
    screen->FadeToBlack([self, episode] {
        if (ChooseEpisodeUIManager* manager = self.Get()) {
            manager->OnFadedToBlack(episode);
        }
    });
}

void ChooseEpisodeUIManager::OnFadedToBlack(int episode) {
    // The later LoadSceneForCurrentEpisode call is given a scene name but no episode number, so
    // the id has to be set first.
    ABRuntimeEpisodeManager::Instance()->SetNewEpisodeID(episode);
    if (!IsActiveAndEnabled()) {
        // The screen was closed during the fade: its task could not run here.
        ComeBack();
        return;
    }
    StartRoutine(LoadChosenEpisode(episode));
}

engine::Routine ChooseEpisodeUIManager::LoadChosenEpisode(int episode) {
    co_await LauncherRoad::InjectPlayerReferences(episode);
    ABRuntimeEpisodeManager::Instance()->LoadSceneForCurrentEpisode(FirstSceneOf(episode));
    // Kept as a local of the routine, so the function object lives as long as the wait that is
    // given it.
    const std::function<void()> comeBack = [this] { ComeBack(); };
    co_await LauncherRoad::WatchForLeaving("The first scene of episode " + engine::FormatInt(episode),
                                           comeBack);
}

const std::string& ChooseEpisodeUIManager::FirstSceneOf(int episode) const {
    return LauncherRoad::ByEpisode(episode, Ep01SceneName, Ep02SceneName, Ep03SceneName, Ep04SceneName);
}

void ChooseEpisodeUIManager::ComeBack() {
    LauncherStartGate::End(*this);
    BackToMenu();
    LauncherRoad::FadeBack();
}
