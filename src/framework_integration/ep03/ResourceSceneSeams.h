#pragma once

namespace Qv_Episode03 {

// Installs the bundle runtime into episode 3's framework copy: its resource loads, scene operations, the
// wait of its loading-scene change and the registration of the objects it keeps across loads.
class ResourceSceneSeams {
public:
    static void Install();
};

}  // namespace Qv_Episode03
