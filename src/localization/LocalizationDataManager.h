#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ClassState.h"
#include "engine/DataAsset.h"

// The localization data asset, loaded by its name on first use and kept.
class LocalizationDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "LocalizationDataManager";

    // A fixed language is forced on every options load.
    bool UseOverrideForcedLanguage = false;
    // The universal language index forced then.
    std::int32_t OverrideForcedLanguageIndex = 0;

    // Nothing, with the warning "Instance is null", while the asset is missing (looked for again on the
    // next call).
    static LocalizationDataManager* Instance();
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<LocalizationDataManager>> _instance;
};
