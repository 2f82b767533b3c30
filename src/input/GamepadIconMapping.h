#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataAsset.h"

namespace inputmap {
class Controller;
class Player;
struct InputAction;
}  // namespace inputmap

// Which glyph stands for an input action right now. For a joystick the controller model is found by
// its hardware GUID and the control by the input-mapping layer's element id; for anything else
// (keyboard, mouse, no controller) the target platform's console family gives a default glyph.
// Sprites are named; an empty name is no sprite.
class GamepadIconMapping : public engine::DataAsset {
public:
    struct ElementIconDefinition {
        int ElementId = 0;
        std::string Sprite;
    };
    struct GamepadIconDefinition {
        std::string Name;
        // The model's hardware type, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case, compared
        // exactly.
        std::string GUID;
        std::vector<ElementIconDefinition> Elements;
    };
    struct DefaultActionIcon {
        std::string ActionName;
        std::string Sprite;
    };

    std::string _primaryActionName;
    std::string _secondaryActionName;
    std::vector<GamepadIconDefinition> _gamepadDefinitions;
    std::vector<DefaultActionIcon> _xboxDefaultActionIcons;
    std::vector<DefaultActionIcon> _switchDefaultActionIcons;
    std::vector<DefaultActionIcon> _ps4DefaultActionIcons;

    std::string GetIngameActionSprite(bool isSecondaryAction);
    // For player 0 and the controller it used last (else its first joystick, else the first joystick
    // known at all).
    std::string GetActionSpriteByName(std::string_view actionName);
    std::string GetGlyphForCombination(const inputmap::Player* player, const inputmap::Controller* controller,
                                       const inputmap::InputAction* action);
    // The application's override GUID, when set, replaces guid.
    std::string GetGlyph(std::string guid, int elementId);
    std::string GetDefaultPlatformSpriteForActionName(std::string_view actionName);

    static void RegisterType();

private:
    using SpriteMap = std::map<std::string, std::string, std::less<>>;

    bool _didInitializeMaps = false;
    SpriteMap _xboxDefaultActionIconsMap;
    SpriteMap _switchDefaultActionIconsMap;
    SpriteMap _ps4DefaultActionIconsMap;
};
