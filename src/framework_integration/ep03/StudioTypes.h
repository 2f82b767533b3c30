#pragma once

namespace Qv_Episode03 {

// The studio's actions and components of episode 3: its action table and the engine's reflection learn
// them (after the copy's own classes).
class StudioTypes {
public:
    static void Register();
};

}  // namespace Qv_Episode03
