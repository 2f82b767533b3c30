#include "inputmap/VirtualCursor.h"

#include <algorithm>

#include "engine/Screen.h"
#include "inputmap/Player.h"

namespace inputmap {

namespace {
// Enabled cursors remove themselves when disabled, and everything is disabled before a runtime ends,
// so the list never outlives its cursors.
std::vector<VirtualCursor*> g_enabled;
}  // namespace

const std::vector<VirtualCursor*>& VirtualCursor::Enabled() {
    return g_enabled;
}

void VirtualCursor::Awake() {
    screenPosition_ = {static_cast<float>(engine::Screen::Width()) * 0.5f,
                       static_cast<float>(engine::Screen::Height()) * 0.5f};
}

void VirtualCursor::OnEnable() {
    g_enabled.push_back(this);
}

void VirtualCursor::OnDisable() {
    std::erase(g_enabled, this);
}

void VirtualCursor::Move(const Player& player, float deltaTime) {
    const engine::Vector2 axes{player.GetAxis(horizontalAction), player.GetAxis(verticalAction)};
    if (axes.x == 0.0f && axes.y == 0.0f) {
        return;
    }
    screenPosition_ = screenPosition_ + axes * (speed * deltaTime);
    if (clampToScreen) {
        screenPosition_.x = std::clamp(screenPosition_.x, 0.0f, static_cast<float>(engine::Screen::Width()));
        screenPosition_.y = std::clamp(screenPosition_.y, 0.0f, static_cast<float>(engine::Screen::Height()));
    }
}

}  // namespace inputmap
