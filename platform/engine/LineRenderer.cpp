/*
 * Guards access to the line's points, so that a bad index or count never reaches the vector.
 */
#include "engine/LineRenderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Without the clamp, -1 would convert to an enormous size.
    positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) {
        positions[static_cast<std::size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

}  // namespace engine
