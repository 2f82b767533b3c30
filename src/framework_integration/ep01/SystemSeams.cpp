/*
 * Fills the hook table of episode 1's framework copy with functions that reach options events,
 * save conversion, the locale, the exit display and the two characters. The framework can then
 * call them without naming those classes.
 */
#include "framework_integration/ep01/SystemSeams.h"

#include "adventure/Episode01.h"
#include "framework_integration/ExitHotspotUIDisplay.h"
#include "framework_integration/FrameworkSystemSeams.h"
#include "framework_integration/ep01/CharacterOrderTieBreak.h"
#include "framework_integration/ep01/FrameworkOptionsEvents.h"
#include "framework_integration/ep01/OptionsData.h"
#include "framework_integration/ep01/VuvCharacter.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "legacy_transfer/VTLSceneMapper.h"
#include "localization/ep01/Locale.h"

namespace Qv_Episode01 {

void SystemSeams::Install() {
    // The shared installer goes first, so the assignments below win for any hook that both set.
    FrameworkSystemSeams<Ep, OptionsData>::Install();
    auto& seams = adventure::FrameworkSeams<Ep>::Get();
    seams.languageNumberChanged = [](int oldNumber, int newNumber) {
        FrameworkOptionsEvents::OnLanguageNumberChanged.Invoke(oldNumber, newNumber);
    };
    seams.transferMarker = std::string(VTL_123::VTLSceneMapper::STANDALONEMARKERSTRING);
    seams.convertTransferredSave = &VTL_123::VTLSceneMapper::TransformStandaloneDataForEP1;
    seams.transferredLoadFinished = [] {
        (void)VTL_123::VTLLegacyLoadDiagnostics::MarkLoadProcessFinished();
    };
    seams.localeText = [](std::string_view key) { return VTL_Episode01::Locale::Get(key); };
    // The exit display is looked up at click time; without one, this hook ignores the click.
    seams.hotspotClicked = [](FrameworkHotspot& hotspot, const adventure::FrameworkButton& button) {
        if (auto* display = ExitHotspotUIDisplay::Instance()) {
            display->OnHotspotInteractDelegate(hotspot, button);
        }
    };
    seams.sortingOrderTieBreak = &CharacterOrderTieBreak::AfterChildrenSorted;
    // Vuv is resolved on every call, not captured, because a later instance can replace it; null
    // means there is none.
    seams.hintCharacterObject = []() -> engine::GameObject* {
        VuvCharacter* vuv = VuvCharacter::Instance();
        return vuv != nullptr ? vuv->GetGameObject() : nullptr;
    };
}

}  // namespace Qv_Episode01
