#pragma once

namespace Qv_Episode01 {

// Installs the bundle runtime into episode 1's framework copy: its resource loads, scene operations, the
// wait of its loading-scene change and the registration of the objects it keeps across loads.
class ResourceSceneSeams {
public:
    static void Install();
};

}  // namespace Qv_Episode01
