#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace inputmap {

class Player;

// A pointer with a screen position that the layer moves from a player's two cursor axes, so that a
// gamepad can point like a mouse, and that follows the mouse when it moves. It starts at the screen's
// centre.
class VirtualCursor : public engine::Component {
public:
    int playerId = 0;
    std::string horizontalAction = "CursorHorizontal";
    std::string verticalAction = "CursorVertical";
    // Pixels a second with an axis pushed all the way.
    float speed = 1200.0f;
    bool clampToScreen = true;
    // A moving mouse puts the cursor where the mouse is.
    bool followsMouse = true;

    engine::Vector2 ScreenPosition() const { return screenPosition_; }
    void SetScreenPosition(engine::Vector2 position) { screenPosition_ = position; }

    // The cursors the layer moves: the enabled ones, in the order they were enabled.
    static const std::vector<VirtualCursor*>& Enabled();
    // Moves by the player's cursor axes over deltaTime seconds.
    void Move(const Player& player, float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector2 screenPosition_;
};

}  // namespace inputmap
