/*
 * Runs an in-game panel that lists an episode's saves as buttons and hands a clicked save's text
 * to that episode's load provider. Scene loads and the refresh button lead to Unsetup followed by
 * Setup, which drop the old buttons and provider and build new ones. CurrentEpisodeID,
 * SaveButtonList and LoadProvider belong together and are renewed in Setup. The panel starts
 * hidden, and the toggle key works only once the lock tracker has reported the unlock.
 */
#include "devtools/DeveloperOptionSaveRuntimeManager.h"

#include <charconv>

#include "adventure/FrameworkSaveFile.h"
#include "devtools/DeveloperOptionEpisodeLoadProviderFactory.h"
#include "devtools/DeveloperOptionPasswordSetting.h"
#include "devtools/DeveloperOptionSaveDataManager.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "launcher/LauncherStartGate.h"

namespace {

// "Episode03" gives 3: the id's last two characters as a number.
std::optional<int> EpisodeNumberOf(const std::string& episodeID) {
    // Without this check the start pointer below would lie before the string.
    if (episodeID.size() < 2) {
        return std::nullopt;
    }
    int number = 0;
    const char* first = episodeID.data() + episodeID.size() - 2;
    const char* last = episodeID.data() + episodeID.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The parse must use up both characters: "3x" yields 3 but stops before the end, and "e3" has
    // no leading digit, so both are refused.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number;
}

// The file's name without its folder and extension.
std::string Stem(const std::string& path) {
    // Only the last slash and the last dot count: "/saves/slot.2.save" gives "slot.2".
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// Tries the remembered manager, then one already in a scene, then a new copy of the template. It
// returns null only if all three fail, and the next call starts over.
DeveloperOptionSaveRuntimeManager* DeveloperOptionSaveRuntimeManager::Instance() {
    if (DeveloperOptionSaveRuntimeManager* known = _instance.Get()) {
        return known;
    }
    if (auto* found = engine::Object::FindObjectOfType<DeveloperOptionSaveRuntimeManager>()) {
        _instance = found;
        return found;
    }
    const std::shared_ptr<engine::Template> made = engine::Resources::Load<engine::Template>(TemplatePath);
    engine::GameObject* object = made != nullptr ? made->Instantiate() : nullptr;
    DeveloperOptionSaveRuntimeManager* manager =
        object != nullptr ? object->GetComponent<DeveloperOptionSaveRuntimeManager>() : nullptr;
    if (manager == nullptr) {
        engine::Log::Error("DeveloperOptionSaveRuntimeManager :- no manager in the template \"" +
                           std::string(TemplatePath) + "\"");
        return nullptr;
    }
    // If the copy's Awake has already run, this stores the same pointer again.
    _instance = manager;
    return manager;
}

void DeveloperOptionSaveRuntimeManager::Awake() {
    DeveloperOptionSaveRuntimeManager* known = _instance.Get();
    // Finding itself here is normal, because Instance() can store a manager before its Awake has
    // run.
    if (known != nullptr && known != this) {
        engine::Log::Error("Duplicated DeveloperOptionSaveRuntimeManager, destroying non-instance one");
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

void DeveloperOptionSaveRuntimeManager::Start() {
    engine::Object::KeepAcrossLoads(GetGameObject());
    // Tells OnDestroy that a listener was registered; a duplicate destroyed in Awake may never get
    // this far.
    _didSetup = true;
    // The listener captures this directly, so OnDestroy has to remove it.
    _sceneLoadedListener =
        engine::SceneManager::SceneLoaded().AddListener([this](engine::Scene& scene, engine::LoadSceneMode) {
            CheckSceneNameForEpisodeChange(scene.Name());
        });
    if (engine::Button* refresh = RefreshEpisodeAndSavesButton.Get()) {
        refresh->onClick.AddListener([this] { TrySetupEpisodeID(); });
    }
    if (engine::Button* close = CloseButton.Get()) {
        close->onClick.AddListener([this] { SetCanvasEnabled(false); });
    }
    // Hidden before the setting is looked up, so the panel stays hidden when there is no setting.
    SetCanvasEnabled(false);

    if (const DeveloperOptionPasswordSetting* setting = DeveloperOptionPasswordSetting::Get()) {
        CachedToggleKey = setting->ToggleKey;
        if (engine::Text* text = ToggleKeyText.Get()) {
            text->SetText("Press " + std::string(engine::KeyCodeName(CachedToggleKey)) +
                          " to toggle visibility");
        }
        if (DeveloperOptionPasswordLockTracker* tracker = LockTracker.Get()) {
            // OnUnlocked can run inside this call, when the setting's override is on or its
            // sequence is empty.
            tracker->Setup({}, [this] { OnUnlocked(); });
        }
        // A lock that opened at once leaves the canvas hidden, with the toggle key working.
        SetCanvasEnabled(false);
    } else {
        engine::Log::Error("DeveloperOptionPasswordSetting are null!");
    }

    // Puts the panel into its empty state before the first episode check.
    Unsetup();
    // The current scene may have loaded before the listener was added, so it is checked by hand.
    if (const engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        CheckSceneNameForEpisodeChange(active->Name());
    }
}

void DeveloperOptionSaveRuntimeManager::Update() {
    if (IsUnlocked && engine::Input::GetKeyDown(CachedToggleKey)) {
        if (engine::Canvas* canvas = MyCanvas.Get()) {
            // Flips the canvas's own state instead of a separate flag, so the key stays in step
            // with Show and the close button.
            canvas->SetEnabled(!canvas->IsEnabled());
        }
    }
}

void DeveloperOptionSaveRuntimeManager::OnDestroy() {
    if (_didSetup) {
        engine::SceneManager::SceneLoaded().RemoveListener(_sceneLoadedListener);
    }
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
    if (LoadProvider) {
        // Dropping the provider does not undo its setup, since the base destructor is empty, so
        // Unsetup comes first.
        LoadProvider->Unsetup();
        LoadProvider.reset();
    }
}

// Neither reads nor sets IsUnlocked: while locked, the toggle key still does nothing and the close
// button hides the panel.
void DeveloperOptionSaveRuntimeManager::Show() {
    SetCanvasEnabled(true);
}

bool DeveloperOptionSaveRuntimeManager::IsInLauncher() const {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active != nullptr && active->Name() == LauncherSceneName;
}

void DeveloperOptionSaveRuntimeManager::OnUnlocked() {
    IsUnlocked = true;
    SetCanvasEnabled(true);
}

void DeveloperOptionSaveRuntimeManager::SetCanvasEnabled(bool enabled) {
    if (engine::Canvas* canvas = MyCanvas.Get()) {
        canvas->SetEnabled(enabled);
    }
}

// A starting scene settles the episode by its name and rebuilds the list even if the episode is
// the same. Any other scene leaves the decision to the active episode number.
void DeveloperOptionSaveRuntimeManager::CheckSceneNameForEpisodeChange(const std::string& sceneName) {
    const DeveloperOptionSaveDataManager* data = DeveloperOptionSaveDataManager::Instance();
    // Without the data asset no scene counts as a starting scene, and the active episode decides.
    const std::string startingEpisode =
        data != nullptr ? data->GetEpisodeIDForStartingSceneName(sceneName) : "";
    if (!startingEpisode.empty()) {
        Unsetup();
        Setup(startingEpisode);
        return;
    }
    TrySetupEpisodeID();
}

void DeveloperOptionSaveRuntimeManager::TrySetupEpisodeID() {
    const std::string episodeID = DeveloperOptionEpisodeLoadProviderFactory::TryGetEpisodeID();
    if (episodeID.empty()) {
        // Outside the episodes (the launcher) the last episode's list stays, built anew.
        Unsetup();
        // Passes the member itself, so the first assignment in Setup writes the value onto itself.
        Setup(CurrentEpisodeID);
        return;
    }
    // An unchanged id keeps the buttons and the provider, so moving between scenes of one episode
    // causes no rebuild here.
    if (episodeID != CurrentEpisodeID) {
        Unsetup();
        Setup(episodeID);
    }
}

// May run with nothing set up, as each step copes with a missing widget, provider or button.
// CurrentEpisodeID keeps its value, which TrySetupEpisodeID needs when no episode is active.
void DeveloperOptionSaveRuntimeManager::Unsetup() {
    if (engine::GameObject* notSetup = NotSetupUIObject.Get()) {
        notSetup->SetActive(true);
    }
    if (engine::Text* text = SaveFileSourcePathText.Get()) {
        text->SetText("No Source Yet");
    }
    if (LoadProvider) {
        LoadProvider->Unsetup();
        LoadProvider.reset();
    }
    for (const engine::Ref<DeveloperOptionGameSaveButton>& button : SaveButtonList) {
        // A button that is already gone gives null and is skipped; the clear below then drops its
        // entry as well.
        if (DeveloperOptionGameSaveButton* live = button.Get()) {
            engine::Object::Destroy(live->GetGameObject());
        }
    }
    SaveButtonList.clear();
}

void DeveloperOptionSaveRuntimeManager::Setup(const std::string& episodeID) {
    CurrentEpisodeID = episodeID;
    if (engine::GameObject* notSetup = NotSetupUIObject.Get()) {
        notSetup->SetActive(false);
    }
    CreateSaveData(episodeID);
    // The callers in this class run Unsetup first, so this is normally null; a provider still
    // present is taken down before it is replaced.
    if (LoadProvider) {
        LoadProvider->Unsetup();
    }
    LoadProvider = DeveloperOptionEpisodeLoadProviderFactory::GetCurrentEpisodeProvider(episodeID);
    // The buttons made above stay even without a provider, and a click on one tries once more to
    // get it.
    if (!LoadProvider) {
        engine::Log::Error("LoadProvider is null, returning early");
    }
}

// Builds the list in two parts: the files in the episode's folder, then the texts referenced by
// the data asset, whatever episode their row names. Trouble with the files does not hold back the
// second part; only a missing data asset stops both.
void DeveloperOptionSaveRuntimeManager::CreateSaveData(const std::string& episodeID) {
    const DeveloperOptionSaveDataManager* data = DeveloperOptionSaveDataManager::Instance();
    FinalSaveDirectoryPath = data != nullptr ? data->GetFinalSavePath(episodeID) : std::string();
    if (engine::Text* text = SaveFileSourcePathText.Get()) {
        text->SetText("Save files from path: \"" + FinalSaveDirectoryPath + "\"");
    }
    if (data == nullptr) {
        return;
    }

    std::vector<std::string> files;
    // The folder can well be absent, because GetFinalSavePath creates the shared folder at most,
    // not the episode's own.
    if (!engine::FileSystem::IsFolder(FinalSaveDirectoryPath)) {
        engine::Log::Error("Exception while searching for the files in the folder \"" +
                           FinalSaveDirectoryPath + "\"");
        engine::Log::Exception("No folder at \"" + FinalSaveDirectoryPath + "\"");
    } else {
        // Listed in ascending order of their full paths.
        files = engine::FileSystem::List(FinalSaveDirectoryPath, "*.save");
        if (files.empty()) {
            engine::Log::Warning("No save files found");
        }
    }

    const std::optional<int> episodeNumber = EpisodeNumberOf(episodeID);
    // Clearing the files keeps the loop below from dereferencing an empty optional. With no files
    // the number is not needed, so its absence raises no error.
    if (!files.empty() && !episodeNumber) {
        engine::Log::Error("Exception while creating save data");
        engine::Log::Exception("No episode number at the end of \"" + episodeID + "\"");
        files.clear();
    }
    int n = 1;
    for (const std::string& file : files) {
        // A file gone since the listing, or too large to be a save, gives an empty save.
        const base::Result<std::string> text =
            engine::FileSystem::ReadText(file, adventure::kMaxSaveFileBytes);
        if (!text) {
            engine::Log::Error("The save file " + file + " could not be read: " + text.Message());
        }
        // The second file, "/saves/auto.save", is labelled "2. auto". An unreadable file still
        // takes a number, so the labels follow the listing.
        if (!AddSaveButton(engine::FormatInt(n) + ". " + Stem(file), text ? *text : std::string(),
                           *episodeNumber)) {
            engine::Log::Error("Exception while creating save data");
            engine::Log::Exception("The save button template \"" +
                                   std::string(SaveButtonTemplate ? SaveButtonTemplate->Origin() : "") +
                                   "\" makes no DeveloperOptionGameSaveButton");
            // All the buttons come from one template, so the remaining files would fail in the
            // same way.
            break;
        }
        ++n;
    }

    for (const DeveloperOptionSaveDataManager::CustomSaveData& row :
         data->InProjectReferencedSaveTextAssetList) {
        // Numbering restarts for each row and skips null entries: if the second of three assets is
        // null, the third is labelled 2.
        int index = 1;
        for (const std::shared_ptr<engine::TextAsset>& asset : row.TextAssets) {
            if (asset == nullptr) {
                continue;
            }
            // The row supplies the episode number here, so these buttons do not depend on the one
            // parsed from the id.
            AddSaveButton(engine::FormatInt(index) + ". [Referenced] " + std::string(asset->Name()),
                          asset->Text(), row.EpisodeNumber);
            ++index;
        }
    }
}

// Returns false if the template is missing, makes no object or makes one without the button
// component; SaveButtonList is then unchanged.
bool DeveloperOptionSaveRuntimeManager::AddSaveButton(const std::string& label, std::string saveContent,
                                                      int episodeNumber) {
    engine::GameObject* object = SaveButtonTemplate != nullptr
                                     ? SaveButtonTemplate->Instantiate(SaveButtonRootTransform.Get())
                                     : nullptr;
    DeveloperOptionGameSaveButton* button =
        object != nullptr ? object->GetComponent<DeveloperOptionGameSaveButton>() : nullptr;
    if (button == nullptr) {
        if (object != nullptr) {
            // A copy without the component would otherwise stay under the list's root, where
            // Unsetup could not find it.
            engine::Object::Destroy(object);
        }
        return false;
    }
    button->SaveContent = std::move(saveContent);
    button->EpisodeNumber = episodeNumber;
    if (engine::Text* text = button->UIText.Get()) {
        text->SetText(label);
    }
    button->OnClickCallback = [this](const std::string& content, int number) {
        OnButtonClickedSave(content, number);
    };
    // This entry is what lets Unsetup destroy the button later.
    SaveButtonList.emplace_back(button);
    return true;
}

// A click has to pass the launcher's start gate, then find a provider, then get that provider's
// consent. A refusal at any point loads nothing.
void DeveloperOptionSaveRuntimeManager::OnButtonClickedSave(const std::string& saveContent,
                                                            int episodeNumber) {
    // The running episode loads the save, whichever episode the button was made for.
    (void)episodeNumber;
    // In the launcher a start or continue may be under way, which a load must not race.
    if (!LauncherStartGate::Allows("developer save load")) {
        return;
    }
    if (!LoadProvider) {
        // This attempt can end without a provider, for example when the id is unknown, hence the
        // second test below.
        TrySetupEpisodeID();
    }
    if (!LoadProvider) {
        engine::Log::Error("Tarnwick Error - Load Provider is still null!");
        return;
    }
    // Asked on every click; a provider that does not override InnerCanLoad always agrees.
    if (LoadProvider->CanLoad()) {
        LoadProvider->LoadContent(saveContent);
    } else {
        engine::Log::Error("Cannot load the game while the plugin is loading!");
    }
}
