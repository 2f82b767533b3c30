/*
 * Finds the sprite name for an input action, using the glyphs of the controller in use or, without
 * a joystick, a default icon for the target platform. A lookup goes from action name to
 * controller, from there to the mapped element, and then to the glyph stored under the
 * controller's GUID. Lookups that fail give an empty string, so callers must cope with having no
 * icon.
 */
#include "input/GamepadIconMapping.h"

#include "core/ApplicationManager.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/TypeBuilder.h"
#include "inputmap/InputManager.h"

namespace {

void Fill(const std::vector<GamepadIconMapping::DefaultActionIcon>& icons,
          std::map<std::string, std::string, std::less<>>& map) {
    for (const GamepadIconMapping::DefaultActionIcon& icon : icons) {
        // A repeated action name keeps its first glyph.
        map.emplace(icon.ActionName, icon.Sprite);
    }
}

}  // namespace

std::string GamepadIconMapping::GetIngameActionSprite(bool isSecondaryAction) {
    return GetActionSpriteByName(isSecondaryAction ? _secondaryActionName : _primaryActionName);
}

// Works for player 0. The controller is the player's last active one, else the player's first
// joystick, else the first joystick of the whole layer, which covers one not yet assigned to the
// player.
std::string GamepadIconMapping::GetActionSpriteByName(std::string_view actionName) {
    inputmap::InputManager* layer = inputmap::InputManager::Current();
    inputmap::Player* player = layer != nullptr ? layer->GetPlayer(0) : nullptr;
    const inputmap::Controller* controller = nullptr;
    if (player != nullptr) {
        controller = player->GetLastActiveController();
        if (controller == nullptr && !player->Joysticks().empty()) {
            controller = player->Joysticks().front();
        }
    }
    if (controller == nullptr && layer != nullptr) {
        const std::vector<inputmap::Controller*> joysticks = layer->Joysticks();
        controller = joysticks.empty() ? nullptr : joysticks.front();
    }
    // An unknown action gives an empty string here, before the platform defaults are tried.
    if (actionName.empty() || layer == nullptr) {
        return {};
    }
    const inputmap::InputAction* action = layer->GetAction(actionName);
    if (action == nullptr) {
        return {};
    }
    return GetGlyphForCombination(player, controller, action);
}

std::string GamepadIconMapping::GetGlyphForCombination(const inputmap::Player* player,
                                                       const inputmap::Controller* controller,
                                                       const inputmap::InputAction* action) {
    if (player == nullptr || action == nullptr) {
        return {};
    }
    // A keyboard or mouse as the last active controller ends here too, so the platform's gamepad
    // icon is shown for it.
    if (controller == nullptr || controller->type != inputmap::ControllerType::Joystick) {
        return GetDefaultPlatformSpriteForActionName(action->name);
    }
    const inputmap::ActionElementMap* map =
        player->GetFirstElementMapWithAction(*controller, action->id, true);
    // A joystick without a mapping for the action gives no sprite; the platform default is not
    // used in its place.
    if (map == nullptr) {
        return {};
    }
    return GetGlyph(controller->hardwareTypeGuid, map->elementIdentifierId);
}

// The GUID is taken by value because an override from the application replaces it. The first
// definition with a matching GUID wins, so a duplicate further down the list is not reached.
std::string GamepadIconMapping::GetGlyph(std::string guid, int elementId) {
    const std::string& overrideGuid = ApplicationManager::Instance().OverrideControllerGUID();
    const bool overridden = !overrideGuid.empty();
    if (overridden) {
        guid = overrideGuid;
    }
    const GamepadIconDefinition* model = nullptr;
    for (const GamepadIconDefinition& definition : _gamepadDefinitions) {
        if (definition.GUID == guid) {
            model = &definition;
            break;
        }
    }
    if (model == nullptr) {
        engine::Log::Error("Couldn't find sprites for GUID " + guid);
        return {};
    }
    // Searches the chosen definition and returns a pointer into its element list, which stays
    // valid because the list is not changed during the lookup.
    const auto find = [model](int id) -> const ElementIconDefinition* {
        for (const ElementIconDefinition& element : model->Elements) {
            if (element.ElementId == id) {
                return &element;
            }
        }
        return nullptr;
    };
    const ElementIconDefinition* found = find(elementId);
    int reported = elementId;
    if (found == nullptr && overridden) {
        // Under an override a missing control falls back to the id two below; ids 5 and 7 have no
        // stand-in, their second search asks for the same id again.
        reported = elementId == 5 || elementId == 7 ? elementId + 1 : elementId - 1;
        found = find(reported - 1);
    }
    if (found == nullptr) {
        engine::Log::Error("Couldn't find sprite for GUID " + guid + " element id " +
                           engine::FormatInt(reported));
        return {};
    }
    return found->Sprite;
}

// The maps are filled from the icon lists on the first call and kept, so a later change to the
// lists has no effect on this object.
std::string GamepadIconMapping::GetDefaultPlatformSpriteForActionName(std::string_view actionName) {
    if (!_didInitializeMaps) {
        Fill(_xboxDefaultActionIcons, _xboxDefaultActionIconsMap);
        Fill(_switchDefaultActionIcons, _switchDefaultActionIconsMap);
        Fill(_ps4DefaultActionIcons, _ps4DefaultActionIconsMap);
        _didInitializeMaps = true;
    }
    // The Xbox icons serve every platform without a case of its own below.
    const SpriteMap* map = &_xboxDefaultActionIconsMap;
    switch (ApplicationManager::Instance().CurrentTargetPlatform()) {
        case TargetPlatform::PS4:
            map = &_ps4DefaultActionIconsMap;
            break;
        case TargetPlatform::Switch:
            map = &_switchDefaultActionIconsMap;
            break;
        default:
            break;
    }
    // The maps compare with std::less<>, so the string_view is looked up without building a string
    // first.
    const auto it = map->find(actionName);
    return it != map->end() ? it->second : std::string();
}

// Describes the asset and its nested structs to the type registry. The static flag makes repeated
// calls do nothing.
void GamepadIconMapping::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Struct<ElementIconDefinition>("GamepadIconMapping.ElementIconDefinition")
        .Field("ElementId", &ElementIconDefinition::ElementId)
        .Field("Sprite", &ElementIconDefinition::Sprite);
    engine::TypeRegistry::Struct<GamepadIconDefinition>("GamepadIconMapping.GamepadIconDefinition")
        .Field("Name", &GamepadIconDefinition::Name)
        .Field("GUID", &GamepadIconDefinition::GUID)
        .Field("Elements", &GamepadIconDefinition::Elements);
    engine::TypeRegistry::Struct<DefaultActionIcon>("GamepadIconMapping.DefaultActionIcon")
        .Field("ActionName", &DefaultActionIcon::ActionName)
        .Field("Sprite", &DefaultActionIcon::Sprite);
    // Comes after the three structs that its list fields are made of. A new serialized member
    // needs its own line here to be known to the registry.
    engine::TypeRegistry::Asset<GamepadIconMapping>("GamepadIconMapping")
        .Field("_primaryActionName", &GamepadIconMapping::_primaryActionName)
        .Field("_secondaryActionName", &GamepadIconMapping::_secondaryActionName)
        .Field("_gamepadDefinitions", &GamepadIconMapping::_gamepadDefinitions)
        .Field("_xboxDefaultActionIcons", &GamepadIconMapping::_xboxDefaultActionIcons)
        .Field("_switchDefaultActionIcons", &GamepadIconMapping::_switchDefaultActionIcons)
        .Field("_ps4DefaultActionIcons", &GamepadIconMapping::_ps4DefaultActionIcons);
}
