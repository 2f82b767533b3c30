#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/OwnedList.h"

namespace engine {

class GameObject;

// A loaded (or once loaded) scene: its name, where it came from, its build index and its root
// objects. Scene objects live as long as the runtime, so a Scene* stays valid after an unload
// and then reports IsLoaded() false.
class Scene {
public:
    Scene(std::string name, std::string origin, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The file (or bundle entry) the scene was read from; empty for scenes made in code.
    const std::string& Origin() const { return origin_; }
    // Position in the build list; -1 for scenes outside it.
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    std::size_t RootCount() const { return roots_.Size(); }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class SceneLoader;

    std::string name_;
    std::string origin_;
    int buildIndex_;
    bool loaded_ = false;
    OwnedList<GameObject> roots_;
};

}  // namespace engine
