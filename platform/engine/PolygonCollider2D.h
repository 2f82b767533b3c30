#pragma once

#include <vector>

#include "engine/Collider2D.h"

namespace engine {

// Outlines of points relative to the object's position plus the offset. A point is inside the
// collider when it lies inside any of its paths.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<std::vector<Vector2>> paths;

    int GetPathCount() const { return static_cast<int>(paths.size()); }
    // Grows with empty paths or drops the last ones.
    void SetPathCount(int count);
    // An index outside the paths logs an error and gives (or changes) nothing.
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

    ColliderShape Shape() const override;
};

}  // namespace engine
