#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/FrameworkOptionsValues.h"
#include "adventure/FrameworkPlayerPrefab.h"
#include "engine/DataAsset.h"
#include "engine/EnumRange.h"
#include "engine/Template.h"

namespace adventure {

// The copy's game-wide settings: players, how interaction menus open and close, layers, save
// and options behaviour, and episode 1's hint display.
template <class E>
class FrameworkSettingsManager : public engine::DataAsset {
public:
    enum class SeeInteractions { ClickOnHotspot = 0, CursorOverHotspot = 1, ViaScriptOnly = 2 };
    friend constexpr engine::EnumRange<SeeInteractions> EnumRangeOf(SeeInteractions) {
        return {SeeInteractions::ClickOnHotspot, SeeInteractions::ViaScriptOnly};
    }
    enum class CancelInteractions { CursorLeavesMenuOrHotspot = 0, CursorLeavesMenu = 1 };
    friend constexpr engine::EnumRange<CancelInteractions> EnumRangeOf(CancelInteractions) {
        return {CancelInteractions::CursorLeavesMenuOrHotspot, CancelInteractions::CursorLeavesMenu};
    }
    enum class HotspotIconDisplay { Texture = 0, UseIcon = 1, Animation = 2 };
    friend constexpr engine::EnumRange<HotspotIconDisplay> EnumRangeOf(HotspotIconDisplay) {
        return {HotspotIconDisplay::Texture, HotspotIconDisplay::Animation};
    }
    enum class SaveMethod { Binary = 0, Xml = 1, Json = 2 };
    friend constexpr engine::EnumRange<SaveMethod> EnumRangeOf(SaveMethod) {
        return {SaveMethod::Binary, SaveMethod::Json};
    }

    std::shared_ptr<engine::Template> player;
    std::vector<FrameworkPlayerPrefab<E>> players;
    SeeInteractions seeInteractions = SeeInteractions::ClickOnHotspot;
    CancelInteractions cancelInteractions = CancelInteractions::CursorLeavesMenu;
    // Inventory items are dragged onto hotspots and dropped there, instead of picked and clicked.
    bool inventoryDragDrop = false;
    std::string hotspotLayer = "Default";
    std::string deactivatedLayer = "Ignore Raycast";
    bool reloadSceneWhenLoading = false;
    // What a change through the loading scene shows meanwhile (none: such changes go straight on), and
    // how long that scene stays once the next one has loaded, in seconds of real time.
    std::string loadingSceneName;
    float loadingDelay = 0.0f;
    bool assumeInputsDefined = false;
    bool useProfiles = false;
    std::string saveFileName;
    SaveMethod saveMethod = SaveMethod::Binary;
    bool useJsonSerialization = false;
    int maxSaves = 5;
    HotspotIconDisplay hotspotIconDisplay = HotspotIconDisplay::Texture;
    std::shared_ptr<engine::Template> hintAnimationTemplate;
    // Options a new profile starts with.
    int defaultLanguage = FrameworkOptionsFields{}.language;
    bool defaultShowSubtitles = FrameworkOptionsFields{}.showSubtitles;
    float defaultSfxVolume = FrameworkOptionsFields{}.sfxVolume;
    float defaultMusicVolume = FrameworkOptionsFields{}.musicVolume;
    float defaultSpeechVolume = FrameworkOptionsFields{}.speechVolume;
};

}  // namespace adventure
