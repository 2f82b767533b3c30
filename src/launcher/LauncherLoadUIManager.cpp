/*
 * Turns the save files on disk into the buttons of the continue screen and carries a clicked one
 * into its episode. Each time the screen is enabled, FetchLoadData refills _saveFiles and relabels
 * the buttons from it. A click goes to LoadSaveFile, which has to win LauncherStartGate before
 * LoadSaveFileCRT runs. That routine fades out, injects the player references, wakes the episode's
 * engine object and only then asks its save system for the slot. Whenever an attempt fails,
 * ComeBack undoes the lock on the screen and frees the gate.
 */
#include "launcher/LauncherLoadUIManager.h"

#include <memory>
#include <string>

#include "adventure/Episodes.h"
#include "bundles/CustomLoadingScreen.h"
#include "engine/Application.h"
#include "engine/DateFormat.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Waits.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "framework_integration/EpisodeCopyDispatch.h"
#include "launcher/LauncherRoad.h"
#include "launcher/LauncherSelectables.h"
#include "launcher/LauncherStartGate.h"
#include "localization/LocalizationRuntimeManager.h"

namespace {

// The order is a priority: GatherSaveFiles takes the first extension that exists for a slot and
// does not look at the rest.
constexpr const char* kExtensions[] = {".save", ".savx", ".savj"};
constexpr engine::Color kEnabledText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kDisabledText{0.5f, 0.5f, 0.5f, 1.0f};

// "Autosave" or "Save " + slot, with the file's last-write date when a listing of the folder finds it.
std::string SlotLabel(int slot, const std::string& folder, const std::string& fileName) {
    std::string label = slot == 0 ? "Autosave" : "Save " + engine::FormatInt(slot);
    const std::vector<std::string> listed = engine::FileSystem::List(folder, fileName);
    if (!listed.empty()) {
        // Without a listing or a write time the label simply stays undated, such as "Save 3".
        if (const auto written = engine::FileSystem::LastWriteTime(listed.front())) {
            label += " (" + engine::FormatShortDate(*written) + ")";
        }
    }
    return label;
}

}  // namespace

void LauncherLoadUIManager::Awake() {
    _instance = this;
    // The click listeners hold a Ref instead of a bare this, so a click that arrives after the
    // screen has gone finds nothing and does nothing.
    const engine::Ref<LauncherLoadUIManager> self(this);
    for (int episode = 1; episode <= 4; ++episode) {
        const auto& buttons = ButtonsOf(episode);
        // The position j counts empty entries too, which keeps it in step with Relabel, where the
        // same j picks the file shown on the button.
        for (std::size_t j = 0; j < buttons.size(); ++j) {
            if (engine::Button* button = buttons[j].Get()) {
                button->onClick.AddListener([self, episode, j] {
                    if (LauncherLoadUIManager* screen = self.Get()) {
                        screen->LoadSaveFile(episode, static_cast<int>(j));
                    }
                });
            }
        }
    }
}

void LauncherLoadUIManager::OnEnable() {
    // Fetching comes first because it changes which buttons are interactable, and the navigation
    // check should see the result.
    FetchLoadData();
    LauncherSelectables::RecheckBelow(*GetGameObject());
}

void LauncherLoadUIManager::SetEpisodeLoad(int episodeIndex) {
    CurrentEpisodeIndex = episodeIndex;
    // The roots are switched before this object is activated, so OnEnable already runs with the
    // chosen episode's root in place. A number outside 1 to 4 hides all four roots.
    for (int episode = 1; episode <= 4; ++episode) {
        if (engine::GameObject* root = RootOf(episode).Get()) {
            root->SetActive(episode == episodeIndex);
        }
    }
    GetGameObject()->SetActive(true);
}

void LauncherLoadUIManager::OnBackButtonClicked() {
    // LoadSaveFileCRT clears this flag as it begins and ComeBack sets it again, so the screen
    // can't be closed in the middle of a load.
    if (CanApplyClickOnBack) {
        GetGameObject()->SetActive(false);
    }
}

// Empty slots leave no gap in the result. With files for slots 0 and 3 only, files[0].ID is 0 and
// files[1].ID is 3, so the second button stands for slot 3. A position in this list must therefore
// be turned into a slot through ID.
template <class E>
LauncherLoadUIManager::Files<E> LauncherLoadUIManager::GatherSaveFiles() {
    const std::string folder = engine::Application::PersistentDataPath();
    Files<E> files;
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const char* extension : kExtensions) {
            const std::string name =
                std::string(E::saveFilePrefix) + "_" + engine::FormatInt(slot) + extension;
            const std::string path = engine::FileSystem::Join(folder, name);
            if (!engine::FileSystem::IsFile(path)) {
                continue;
            }
            adventure::FrameworkSaveFile<E> file;
            file.ID = slot;
            file.label = SlotLabel(slot, folder, name);
            file.fileName = path;
            if constexpr (E::hasAutosaveFlag) {
                file.isAutoSave = slot == 0;
            }
            files.push_back(std::move(file));
            // One entry per slot: without the break, a slot stored under two extensions would take
            // up two buttons.
            break;
        }
    }
    return files;
}

void LauncherLoadUIManager::FetchLoadData() {
    LocalizationRuntimeManager& localization = LocalizationRuntimeManager::Instance();
    for (int episode = 1; episode <= 4; ++episode) {
        // Visit picks the type E that belongs to the episode number, and E::episode - 1 is then
        // the place of its list in the tuple.
        EpisodeCopyDispatch::Visit(episode, [this, episode, &localization]<class E>() {
            auto& files = std::get<E::episode - 1>(_saveFiles);
            // The new list has to be in place before Relabel, because the label callback reads
            // files by reference.
            files = GatherSaveFiles<E>();
            Relabel(episode, files.size(),
                    [&](std::size_t j) { return localization.TranslateSaveLabel(files[j].label, this); });
        });
    }
}

void LauncherLoadUIManager::Relabel(int episode, std::size_t count,
                                    const std::function<std::string(std::size_t)>& labelAt) {
    const auto& buttons = ButtonsOf(episode);
    // Buttons past the fifth keep whatever state they have, as there are only SlotCount slots to
    // show.
    for (std::size_t j = 0; j < buttons.size() && j < static_cast<std::size_t>(SlotCount); ++j) {
        engine::Button* button = buttons[j].Get();
        if (button == nullptr) {
            continue;
        }
        // Only listed positions reach labelAt, so it never indexes past the files. With two files,
        // buttons 0 and 1 are enabled and the remaining ones turn grey and show "-".
        const bool listed = j < count;
        button->SetInteractable(listed);
        if (auto* text = button->GetGameObject()->GetComponentInChildren<engine::Text>(true)) {
            text->color = listed ? kEnabledText : kDisabledText;
            text->SetText(listed ? labelAt(j) : "-");
        }
    }
}

// The gate is the only record of a running load, so this stays true through the final wait for the
// scene change and turns false in ComeBack.
bool LauncherLoadUIManager::IsLoading() const {
    return LauncherStartGate::IsHeldBy(*this);
}

void LauncherLoadUIManager::LoadSaveFile(int episodeIndex, int buttonIndex) {
    // The gate is taken before the routine starts, so a second click, here or on another launcher
    // screen that uses the gate, is turned away at this point.
    if (!LauncherStartGate::TryBegin(*this, "continue ep=" + engine::FormatInt(episodeIndex) +
                                                " index=" + engine::FormatInt(buttonIndex))) {
        return;
    }
    StartRoutine(LoadSaveFileCRT(episodeIndex, buttonIndex));
}

engine::Routine LauncherLoadUIManager::LoadSaveFileCRT(int episodeIndex, int buttonIndex) {
    const std::string where = " ep=" + engine::FormatInt(episodeIndex) + " index=";
    CanApplyClickOnBack = false;
    // The back buttons are disabled as well as the flag being cleared, so that they also look and
    // act locked.
    for (const engine::Ref<engine::Button>& back : {BackButton, HiddenBackButton}) {
        if (engine::Button* button = back.Get()) {
            button->SetInteractable(false);
        }
    }
    // The engine object gets until half a second of real time after the click to initialise.
    const engine::WaitForSecondsRealtime initialiseWait(0.5);

    if (VTL_123::CustomLoadingScreen* screen = VTL_123::CustomLoadingScreen::Instance()) {
        // The flag is shared with the callback, so it still exists if the fade ends after this
        // routine has been stopped.
        const auto faded = std::make_shared<bool>(false);
        screen->FadeToBlack([faded] { *faded = true; });
        while (!*faded) {
            co_await engine::NextFrame{};
        }
    }

    // The check has to come before GameEngineOf, because ByEpisode answers any unknown number with
    // episode 4's field: 7 would otherwise start episode 4.
    if (!LauncherRoad::IsEpisode(episodeIndex)) {
        LauncherRoad::WarnNoSuchEpisode(episodeIndex);
        ComeBack();
        co_return;
    }
    co_await LauncherRoad::InjectPlayerReferences(episodeIndex);

    engine::GameObject* gameEngine = GameEngineOf(episodeIndex).Get();
    if (episodeIndex == 4 && gameEngine != nullptr) {
        engine::Log::Error("LauncherLoadUIManager:- (3) LoadSaveFile" + where +
                           engine::FormatInt(buttonIndex));
    }
    // Without an engine object there is nothing to load into, so the launcher is handed back to
    // the player.
    if (gameEngine == nullptr) {
        if (episodeIndex == 4) {
            engine::Log::Error("LauncherLoadUIManager:- (5) LoadSaveFile" + where +
                               engine::FormatInt(buttonIndex));
        }
        engine::Log::Exception("Launcher load UI manager doesn't have a game engine assigned for ep0" +
                               engine::FormatInt(episodeIndex) + "!");
        ComeBack();
        co_return;
    }
    gameEngine->SetActive(true);

    // The time already spent on the fade and the injection counts towards this wait: if they took
    // 0.3 seconds, about 0.2 remain.
    co_await initialiseWait;

    const bool loading =
        EpisodeCopyDispatch::Ask(episodeIndex, false, [this, buttonIndex, &where]<class E>() {
            const auto& files = std::get<E::episode - 1>(_saveFiles);
            // buttonIndex is a position in the gathered list, which may be shorter than the row of
            // buttons or empty.
            if (buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= files.size()) {
                engine::Log::Error("LauncherLoadUIManager:- no save file on button " +
                                   engine::FormatInt(buttonIndex));
                return false;
            }
            // From here on the slot number counts, not the button: position 1 may well be slot 3.
            const int slot = files[static_cast<std::size_t>(buttonIndex)].ID;
            if constexpr (E::episode == 4) {
                engine::Log::Error("LauncherLoadUIManager:- (4) LoadSaveFile" + where +
                                   engine::FormatInt(slot));
            }
            auto* saveSystem = adventure::FrameworkServiceLocator<E>::SaveSystem();
            // A missing save system counts as a failed load, just like a refusal by LoadGame.
            return saveSystem != nullptr && saveSystem->LoadGame(slot);
        });
    if (!loading) {
        ComeBack();
        co_return;
    }
    const std::function<void()> comeBack = [this] { ComeBack(); };
    // A load that was accepted may still never change the scene. The gate stays held during this
    // watch, and ComeBack runs if the launcher is still there at its end.
    co_await LauncherRoad::WatchForLeaving("The save of episode " + engine::FormatInt(episodeIndex),
                                           comeBack);
}

// Reverses the locks set by LoadSaveFile and LoadSaveFileCRT: the gate, the back flag, the back
// buttons and the black screen. Every failing path has to end here, or the launcher would stay
// dark and refuse further starts.
void LauncherLoadUIManager::ComeBack() {
    LauncherStartGate::End(*this);
    CanApplyClickOnBack = true;
    for (const engine::Ref<engine::Button>& back : {BackButton, HiddenBackButton}) {
        if (engine::Button* button = back.Get()) {
            button->SetInteractable(true);
        }
    }
    LauncherRoad::FadeBack();
}

std::vector<engine::Ref<engine::Button>>& LauncherLoadUIManager::ButtonsOf(int episode) {
    return LauncherRoad::ByEpisode(episode, Ep01LoadButtons, Ep02LoadButtons, Ep03LoadButtons,
                                   Ep04LoadButtons);
}

engine::Ref<engine::GameObject>& LauncherLoadUIManager::RootOf(int episode) {
    return LauncherRoad::ByEpisode(episode, Ep01Root, Ep02Root, Ep03Root, Ep04Root);
}

// Gives episode 4's object for any number other than 1 to 3, so callers check the range first.
engine::Ref<engine::GameObject>& LauncherLoadUIManager::GameEngineOf(int episode) {
    return LauncherRoad::ByEpisode(episode, Ep01GameEngine, Ep02GameEngine, Ep03GameEngine, Ep04GameEngine);
}
