#pragma once

namespace Qv_Episode01 {

// The studio's actions and components of episode 1: its action table and the engine's reflection learn
// them (after the copy's own classes).
class StudioTypes {
public:
    static void Register();
};

}  // namespace Qv_Episode01
