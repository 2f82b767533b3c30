#pragma once

#include <cstddef>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"

namespace engine {

// Draws a line through its points, from startColor and startWidth at the first point to endColor and
// endWidth at the last; the points are in the world, or in the object's own space when useWorldSpace
// is off. Changing the count keeps the points that stay and adds points at the origin.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    Color startColor;
    Color endColor;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    std::vector<Vector3> positions;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // A negative count is taken as 0.
    void SetPositionCount(int count);
    // An index outside the points is ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
};

}  // namespace engine
