#pragma once

#include <cstddef>

#include "engine/Vector3.h"
#include "engine/ui/Color.h"

namespace engine {

// Debug drawing and the debugger pause. Headless runs draw nothing; they count what was asked
// for, so that code which gates its drawing can be checked.
class Debug {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        double duration = 0.0;
        bool depthTest = true;
    };

    static void DrawLine(Vector3 start, Vector3 end, Color color = {}, double duration = 0.0,
                         bool depthTest = true);
    static void DrawRay(Vector3 start, Vector3 direction, Color color = {}, double duration = 0.0,
                        bool depthTest = true);
    static void Break();

    static std::size_t LinesDrawn();
    static const Line& LastLine();
    static std::size_t BreakCount();
};

}  // namespace engine
