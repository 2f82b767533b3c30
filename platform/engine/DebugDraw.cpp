/*
 * Appends lines and rays to one process-wide list, which grows until ClearLines empties it; the
 * break count is separate and survives that.
 */
#include "engine/DebugDraw.h"

namespace engine {

namespace {

// A function-local static is built on first use, so callers need no initialization order.
std::vector<DebugDraw::Line>& DrawnLines() {
    static std::vector<DebugDraw::Line> lines;
    return lines;
}

std::int64_t& Breaks() {
    static std::int64_t breaks = 0;
    return breaks;
}

}  // namespace

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                         bool depthTest) {
    DrawnLines().push_back({start, end, color, duration, depthTest});
}

void DebugDraw::DrawRay(const Vector3& start, const Vector3& dir, const Color& color, float duration,
                        bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

void DebugDraw::Break() {
    ++Breaks();
}

// This is the live list, not a snapshot: a later DrawLine may reallocate it and leave references
// to its elements dangling.
const std::vector<DebugDraw::Line>& DebugDraw::Lines() {
    return DrawnLines();
}

void DebugDraw::ClearLines() {
    DrawnLines().clear();
}

std::int64_t DebugDraw::BreakCount() {
    return Breaks();
}

}  // namespace engine
