#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "engine/ui/Color.h"

namespace engine {

// Debug lines and the debugging pause. A headless run shows nothing: lines are kept in a list
// (for tests and a later window front end) and a break is only counted.
class DebugDraw {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        float duration = 0.0f;
        bool depthTest = true;
    };

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = {},
                         float duration = 0.0f, bool depthTest = true);
    // A ray from start along dir, dir's length included.
    static void DrawRay(const Vector3& start, const Vector3& dir, const Color& color = {},
                        float duration = 0.0f, bool depthTest = true);
    static void Break();

    static const std::vector<Line>& Lines();
    static void ClearLines();
    static std::int64_t BreakCount();
};

}  // namespace engine
