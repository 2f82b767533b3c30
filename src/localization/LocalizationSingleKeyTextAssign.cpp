/*
 * Looks a key up through the runtime manager, formats any parameters into the result and hands it
 * to the base's text setter. Setup from outside and later redraws share this one path.
 */
#include "localization/LocalizationSingleKeyTextAssign.h"

#include "core/CompositeFormat.h"
#include "localization/LocalizationRuntimeManager.h"

void LocalizationSingleKeyTextAssign::SetupKeyAndLocalize(const std::string& newKey,
                                                          const std::vector<std::string>& parameters,
                                                          bool localizeParameters) {
    Key() = newKey;
    LocalizeParameters = localizeParameters;
    // An empty list leaves the earlier parameters in force: after a setup with {"5"}, a new key
    // given without parameters is still formatted with 5.
    if (!parameters.empty()) {
        Params = parameters;
        ParamsLength = static_cast<int>(Params.size());
    }
    LastLanguageIndexAssigned = CurrentLanguageIndex();
    UpdateContent();
    if (ShouldSubscribeAndSetupOnFirstExternalSetup) {
        Subscribe();
    }
}

void LocalizationSingleKeyTextAssign::UpdateContent() {
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    const std::string text = runtime.GetCurrentLanguageValueForKey(Key(), this);
    // The stored count decides, not Params.size(), so code that fills Params directly must update
    // ParamsLength too; at 0 the text is shown with its placeholders unformatted.
    if (ParamsLength == 0) {
        SetShownText(text);
        return;
    }
    if (!LocalizeParameters) {
        SetShownText(CompositeFormat::Format(text, Params));
        return;
    }
    std::vector<std::string> localized;
    localized.reserve(Params.size());
    for (const std::string& parameter : Params) {
        localized.push_back(runtime.GetCurrentLanguageValueForKey(parameter, this));
    }
    SetShownText(CompositeFormat::Format(text, localized));
}
