#pragma once

namespace engine {
class GameObject;
}

// The launcher screens' repair of their controller navigation.
class LauncherSelectables {
public:
    // RecheckNavigation over the active selectables below the object (itself included).
    static void RecheckBelow(const engine::GameObject& root);
};
