/*
 * Holds the current language and one key table per language, loaded on first need, and turns keys
 * into texts and sprites. Instance finds or creates the runtime object and initializes it. After
 * that a language event from an episode's framework leads to LoadLanguage, which works out the
 * active index, checks it and hands it to SetLanguage. Keys that can't be resolved come back as
 * their own text, so callers have something to show.
 */
#include "localization/LocalizationRuntimeManager.h"

#include "adventure/Ep.h"
#include "adventure/FrameworkEventManager.h"
#include "core/ApplicationManager.h"
#include "core/CompositeFormat.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "framework_integration/FrameworkCopyAccess.h"
#include "framework_integration/ep01/FrameworkOptionsEvents.h"
#include "localization/UniversalOptions.h"

namespace {

using Episode1Listener = Brindlemark::SafeEventListener<int, int>;

// The listener holds an engine reference and asks it on each event, so an event that finds no
// object behind it is dropped.
template <int Episode>
void FollowFrameworkLanguage(const engine::Ref<LocalizationRuntimeManager>& runtime,
                             void (*forward)(LocalizationRuntimeManager&, int)) {
    adventure::FrameworkEventManager<adventure::Ep<Episode>>::OnChangeLanguage().AddListener(
        [runtime, forward](int language) {
            if (LocalizationRuntimeManager* live = runtime.Get()) {
                forward(*live, language);
            }
        });
}

}  // namespace

LocalizationRuntimeManager& LocalizationRuntimeManager::Instance() {
    LocalizationRuntimeManager* manager = _instance.Get();
    if (manager == nullptr) {
        manager = engine::Object::FindObjectOfType<LocalizationRuntimeManager>();
        if (manager == nullptr) {
            manager = engine::GameObject::Create(std::string(ForcedObjectName))
                          ->AddComponent<LocalizationRuntimeManager>();
        }
        // Stored before InitializeLoad, because the language event raised in there can reach
        // components that call Instance again.
        _instance = manager;
    }
    manager->InitializeLoad();
    return *manager;
}

bool LocalizationRuntimeManager::HasRawInstance() {
    const LocalizationRuntimeManager* manager = _instance.Get();
    // An object already marked for destruction counts as absent, so callers in a shutdown neither
    // use it nor create a new one.
    return manager != nullptr && !manager->IsDestroyPending() &&
           !manager->GetGameObject()->IsDestroyPending();
}

void LocalizationRuntimeManager::Awake() {
    if (LocalizationRuntimeManager* existing = _instance.Get(); existing != nullptr && existing != this) {
        // A second runtime removes its whole game object and returns before InitializeLoad, so it
        // never subscribes to the framework events.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    engine::Object::KeepAcrossLoads(this);
    InitializeLoad();
}

void LocalizationRuntimeManager::InitializeLoad() {
    if (_didInitialize) {
        return;
    }
    // Set before the work, not after: LoadLanguage below can notify listeners that call Instance,
    // and their nested InitializeLoad has to return at once.
    _didInitialize = true;
    const LocalizationDataManager* data = LocalizationDataManager::Instance();
    LanguageCount = data != nullptr ? data->LanguageCount : 0;
    // Both lists get one slot per language and are indexed by language index. Without the data
    // asset they stay empty, and key lookups then return the key.
    Data.assign(static_cast<std::size_t>(LanguageCount), {});
    IsDataLoadedList.assign(static_cast<std::size_t>(LanguageCount), false);
    // The framework events stay subscribed for the whole run; they reach whichever runtime is current.
    auto& episode1 = Qv_Episode01::FrameworkOptionsEvents::OnLanguageNumberChanged;
    const auto listener =
        Episode1Listener::Static<&LocalizationRuntimeManager::OnEpisode1LanguageNumberChanged>();
    // The episode 1 listener is static and shared by all runtimes, so it is added only if it isn't
    // there yet.
    if (!episode1.HasListener(listener)) {
        episode1.AddListener(listener);
    }
    const engine::Ref<LocalizationRuntimeManager> self(this);
    const auto forward = [](LocalizationRuntimeManager& runtime, int language) {
        runtime.OnFrameworkChangeLanguage(language);
    };
    FollowFrameworkLanguage<2>(self, forward);
    FollowFrameworkLanguage<3>(self, forward);
    FollowFrameworkLanguage<4>(self, forward);
    LoadLanguage();
}

void LocalizationRuntimeManager::OnEpisode1LanguageNumberChanged(int, int newNumber) {
    if (HasRawInstance()) {
        _instance.Get()->OnFrameworkChangeLanguage(newNumber);
    }
}

int LocalizationRuntimeManager::GetActiveLanguageFromFramework() {
    if (ApplicationManager::HasRawInstance()) {
        const int episode = ApplicationManager::GetCurrentActiveEpisode(true);
        if (episode == 1) {
            const int n = FrameworkCopyAccess::LanguageNumber(1).value_or(0);
            const LocalizationDataManager* data = LocalizationDataManager::Instance();
            // Episode 1 numbers its languages in its own order, which the asset's row translates;
            // a missing number counts as 0.
            return data != nullptr ? data->GetSwizzledLanguageIndex(1, n) : n;
        }
        if (episode >= 2 && episode <= 4) {
            const int n = FrameworkCopyAccess::LanguageNumber(episode).value_or(0);
            // Episodes 2 to 4 count one higher than the universal index: 3 becomes 2 and 1 becomes
            // 0. 0 stays 0 so that the result can't be negative.
            return n == 0 ? 0 : n - 1;
        }
    }
    // Reached when no episode from 1 to 4 is active. The launcher's answer comes first if there is
    // one, then the saved universal options.
    if (LauncherLanguageIndexHook) {
        if (const std::optional<int> launcher = LauncherLanguageIndexHook()) {
            return *launcher;
        }
    }
    return UniversalOptions::CurrentUniversalOptions()->Language;
}

void LocalizationRuntimeManager::LoadLanguage() {
    int index = GetActiveLanguageFromFramework();
    engine::Log::Warning("Index From GetActiveLanguageFromQv = " + engine::FormatInt(index));
    if (index < 0 || index >= LanguageCount) {
        engine::Log::Error("Loaded invalid language index = " + engine::FormatInt(index) +
                           ", resetting to 0, language count = " + engine::FormatInt(LanguageCount));
        index = 0;
    }
    SetLanguage(index);
}

void LocalizationRuntimeManager::SetLanguage(int index) {
    // Choosing the current language again neither loads nor notifies.
    if (index == CurrentLanugageIndex) {
        return;
    }
    const int previous = CurrentLanugageIndex;
    CurrentLanugageIndex = index;
    // The index and the table must be in place before the event, since listeners look up their
    // keys in the new language while it runs.
    LoadEntireLanguageData(index);
    OnLanguageChanged.Invoke(previous, index);
}

void LocalizationRuntimeManager::LoadEntireLanguageData(int index) {
    if (index < 0 || index >= static_cast<int>(Data.size()) ||
        IsDataLoadedList[static_cast<std::size_t>(index)]) {
        return;
    }
    if (LocalizationDataManager* data = LocalizationDataManager::Instance()) {
        Data[static_cast<std::size_t>(index)] = data->LoadLanguage(index);
    }
    // Marked even when the data asset is missing, so the load is tried once per language. Loaded
    // tables are kept, and switching back to a language costs no reading.
    IsDataLoadedList[static_cast<std::size_t>(index)] = true;
}

void LocalizationRuntimeManager::OnFrameworkChangeLanguage(int language) {
    engine::Log::Warning("OnChangeLanguage (might be +1 because episodes234) " + engine::FormatInt(language));
    // The number from the event is only logged, because its base differs between episodes. The
    // index is read afresh from the active framework.
    ExplicitOnChangeLanguage();
}

void LocalizationRuntimeManager::ExplicitOnChangeLanguage() {
    if (_didInitialize) {
        LoadLanguage();
    } else {
        InitializeLoad();
    }
}

bool LocalizationRuntimeManager::HasValidCurrentLanguage(const engine::Object* source, bool withSourceNote) {
    if (CurrentLanugageIndex >= 0 && CurrentLanugageIndex < LanguageCount &&
        CurrentLanugageIndex < static_cast<int>(Data.size())) {
        return true;
    }
    engine::Log::Error("Invalid current language index = " + engine::FormatInt(CurrentLanugageIndex) +
                           " Data.Count = " + engine::FormatInt(LanguageCount) +
                           (withSourceNote ? ", returning key, click for source" : ""),
                       source);
    return false;
}

const std::string* LocalizationRuntimeManager::FindValue(std::string_view key, const engine::Object* source) {
    if (!HasValidCurrentLanguage(source, true)) {
        return nullptr;
    }
    // Returns at once when the table is already loaded. The pointer returned below leads into that
    // table, and the callers copy the string straight away.
    LoadEntireLanguageData(CurrentLanugageIndex);
    const auto& table = Data[static_cast<std::size_t>(CurrentLanugageIndex)];
    if (const auto found = table.find(key); found != table.end()) {
        return &found->second;
    }
    engine::Log::Error("Value not found for language index " + engine::FormatInt(CurrentLanugageIndex) +
                           " and key \"" + std::string(key) + "\", returning key, click for source",
                       source);
    return nullptr;
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(std::string_view key,
                                                                      const engine::Object* source) {
    const std::string* value = FindValue(key, source);
    return value != nullptr ? *value : std::string(key);
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(
    std::string_view key, const engine::Object* source, const std::vector<std::string>& parameters) {
    const std::string* value = FindValue(key, source);
    // Parameters are put only into a found value; a missing key is returned unformatted.
    return value != nullptr ? CompositeFormat::Format(*value, parameters) : std::string(key);
}

std::string LocalizationRuntimeManager::GetCurrentLanguageSpriteForKey(std::string_view key) {
    const LocalizationDataManager* data = LocalizationDataManager::Instance();
    if (CurrentLanugageIndex < 0 || CurrentLanugageIndex >= LanguageCount) {
        // Called just for its error report; the range test above has already failed.
        HasValidCurrentLanguage(nullptr, false);
        return data != nullptr ? data->DefaultLocalizationSprite : std::string();
    }
    return data != nullptr ? data->GetSpriteForIndex(key, CurrentLanugageIndex) : std::string();
}

std::string LocalizationRuntimeManager::GetCurrentLanguageID() {
    const LocalizationDataManager* data = LocalizationDataManager::Instance();
    // An invalid index gives the id of entry 0, with an error from the lookup.
    return data != nullptr ? data->GetLanguageDataForIndex(CurrentLanugageIndex).LanguageID : std::string();
}

std::string LocalizationRuntimeManager::GetNativeLanguageNameForIndex(int index) {
    const LocalizationDataManager* data = LocalizationDataManager::Instance();
    return data != nullptr ? data->GetLanguageDataForIndex(index).NativeLanguageName : std::string();
}

std::string LocalizationRuntimeManager::TranslateSaveLabel(std::string_view label,
                                                           const engine::Object* source) {
    if (label.starts_with("Autosave")) {
        // Only the leading word is translated and the rest is kept, space included: "Autosave 3"
        // becomes the value of "autosave" followed by " 3". The match is case-sensitive, and other
        // labels pass through unchanged.
        return GetCurrentLanguageValueForKey("autosave", source) + std::string(label.substr(8));
    }
    if (label.starts_with("Save")) {
        return GetCurrentLanguageValueForKey("save", source) + std::string(label.substr(4));
    }
    return std::string(label);
}
