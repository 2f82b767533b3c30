#include "localization/LocalizationRuntimeManager.h"

#include "core/ApplicationManager.h"
#include "core/TextForm.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework_integration/FrameworkCopyAccess.h"
#include "localization/UniversalOptions.h"

LocalizationRuntimeManager& LocalizationRuntimeManager::Instance() {
    LocalizationRuntimeManager* manager = _instance.Get();
    if (manager == nullptr) {
        manager = engine::Object::FindObjectOfType<LocalizationRuntimeManager>();
        if (manager == nullptr) {
            manager = engine::GameObject::Create(std::string(ForcedObjectName))
                          ->AddComponent<LocalizationRuntimeManager>();
        }
        engine::Object::KeepAcrossLoads(manager);
        _instance = manager;
    }
    if (!manager->_isInitialized) {
        manager->InitializeLoad();
    }
    return *manager;
}

bool LocalizationRuntimeManager::HasRawInstance() {
    const LocalizationRuntimeManager* manager = _instance.Get();
    return manager != nullptr && !manager->IsDestroyPending() &&
           !manager->GetGameObject()->IsDestroyPending();
}

void LocalizationRuntimeManager::InitializeLoad() {
    _isInitialized = true;
    LanguageCount = UniversalLanguageCount;
    _languageTables.assign(static_cast<std::size_t>(LanguageCount), {});
    LoadLanguage();
}

int LocalizationRuntimeManager::GetActiveLanguageFromFramework() {
    if (ApplicationManager::HasRawInstance()) {
        const int episode = ApplicationManager::GetCurrentActiveEpisode(true);
        if (episode == 1) {
            // Episode 1's framework numbers its languages 0 English, 1 Spanish, 2 Italian, 3 French,
            // 4 German, 5 Russian.
            constexpr int universalOfEpisode1[] = {0, 5, 3, 1, 2, 4};
            const int n = FrameworkCopyAccess::LanguageNumber(1).value_or(0);
            return n >= 0 && n < 6 ? universalOfEpisode1[n] : n;
        }
        if (episode >= 2 && episode <= 4) {
            const int n = FrameworkCopyAccess::LanguageNumber(episode).value_or(0);
            return n == 0 ? 0 : n - 1;
        }
    }
    if (LauncherLanguageIndexHook) {
        if (const std::optional<int> launcher = LauncherLanguageIndexHook()) {
            return *launcher;
        }
    }
    return UniversalOptions::CurrentUniversalOptions()->Language;
}

void LocalizationRuntimeManager::LoadLanguage() {
    int index = GetActiveLanguageFromFramework();
    engine::Log::Warning("Index From GetActiveLanguageFromQv = " + TextForm::Of(index));
    if (index < 0 || index >= LanguageCount) {
        engine::Log::Error("Loaded invalid language index = " + TextForm::Of(index) +
                           ", resetting to 0, language count = " + TextForm::Of(LanguageCount));
        index = 0;
    }
    SetLanguage(index);
}

void LocalizationRuntimeManager::SetLanguage(int index) {
    if (index == CurrentLanugageIndex) {
        return;
    }
    const int previous = CurrentLanugageIndex;
    CurrentLanugageIndex = index;
    OnLanguageChanged.Invoke(previous, index);
}

void LocalizationRuntimeManager::ExplicitOnChangeLanguage() {
    if (_isInitialized) {
        LoadLanguage();
    } else {
        InitializeLoad();
    }
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(std::string_view key,
                                                                      const engine::Object* source) {
    const int index = CurrentLanugageIndex;
    if (index < 0 || index >= LanguageCount || static_cast<std::size_t>(index) >= _languageTables.size()) {
        engine::Log::Error("Invalid current language index = " + TextForm::Of(index) + " Data.Count = " +
                               TextForm::Of(LanguageCount) + ", returning key, click for source",
                           source);
        return std::string(key);
    }
    const auto& table = _languageTables[static_cast<std::size_t>(index)];
    if (auto found = table.find(key); found != table.end()) {
        return found->second;
    }
    engine::Log::Error("Value not found for language index " + TextForm::Of(index) + " and key \"" +
                           std::string(key) + "\", returning key, click for source",
                       source);
    return std::string(key);
}

std::string LocalizationRuntimeManager::TranslateSaveLabel(std::string_view label,
                                                           const engine::Object* source) {
    if (label.starts_with("Autosave")) {
        return GetCurrentLanguageValueForKey("autosave", source) + std::string(label.substr(8));
    }
    if (label.starts_with("Save")) {
        return GetCurrentLanguageValueForKey("save", source) + std::string(label.substr(4));
    }
    return std::string(label);
}
