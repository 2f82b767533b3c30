/*
 * Keeps a collider's outlines as lists of points and hands them out, with their world origin, as a
 * shape.
 */
#include "engine/PolygonCollider2D.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    // A negative count would turn into a huge size in the cast, so it is taken as 0.
    paths.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= GetPathCount()) {
        Log::Error("PolygonCollider2D: no path " + FormatInt(index), GetGameObject());
        return {};
    }
    return paths[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= GetPathCount()) {
        Log::Error("PolygonCollider2D: no path " + FormatInt(index), GetGameObject());
        return;
    }
    paths[static_cast<std::size_t>(index)] = std::move(points);
}

ColliderShape PolygonCollider2D::Shape() const {
    ColliderShape shape;
    shape.origin = WorldOrigin();
    // The shape borrows the paths: it must not outlive this collider, and later edits show through
    // it.
    shape.paths = &paths;
    return shape;
}

}  // namespace engine
