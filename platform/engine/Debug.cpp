/*
 * Records debug requests in one shared state: a line count, the latest line and a break count.
 * Rays pass through DrawLine, so they count as lines too.
 */
#include "engine/Debug.h"

#include "engine/ClassState.h"

namespace engine {

namespace {

struct DebugState {
    std::size_t lines = 0;
    Debug::Line last;
    std::size_t breaks = 0;
};

DebugState& State() {
    static ClassState<DebugState> state;
    return state;
}

}  // namespace

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, double duration, bool depthTest) {
    DebugState& s = State();
    ++s.lines;
    s.last = {start, end, color, duration, depthTest};
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color, double duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Break() {
    ++State().breaks;
}

std::size_t Debug::LinesDrawn() {
    return State().lines;
}

// The reference shows the shared record, so the next DrawLine changes what it refers to.
const Debug::Line& Debug::LastLine() {
    return State().last;
}

std::size_t Debug::BreakCount() {
    return State().breaks;
}

}  // namespace engine
