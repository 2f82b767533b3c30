#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/OwnedList.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Component;
class Scene;
class TypeInfo;

// A named node of a scene: tag, layer, active flag, parent and children; owns its components.
class GameObject final : public Object {
public:
    // Creates the object in the active scene, or as the last child of parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Active objects only. A path "A/B/C" walks from a root named A; a plain name matches any depth.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    std::string_view Name() const override { return name_; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene* GetScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    // Moves the object under parent (nullptr: to the roots of its scene). With worldPositionStays the
    // object keeps its place in the world and its local position changes; else the other way round.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // Placement: a position relative to the parent (the world for a root). Objects only translate;
    // the position in the world is the sum of the local positions up to the root.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    // Rotation (Euler angles in degrees, z about the axis into the screen) and scale are the object's own:
    // headless runs do not compose them with the parents'.
    Vector3 EulerAngles() const { return eulerAngles_; }
    void SetEulerAngles(Vector3 angles) { eulerAngles_ = angles; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // The object's axes in the world, turned by its own rotation.
    Vector3 Right() const { return Quaternion::Euler(eulerAngles_) * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Quaternion::Euler(eulerAngles_) * Vector3{0, 1, 0}; }
    // A point of the object's own space in the world: scaled, turned, then moved.
    Vector3 TransformPoint(Vector3 local) const;
    std::size_t ChildCount() const { return children_.Size(); }
    GameObject* Child(std::size_t index) const { return children_.At(index); }
    // Direct-descendant path "B/C" below this object, inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    GameObject* Root();
    // Names from the root, joined by '/'.
    std::string Path() const;

    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Creates a registered component type by its type information.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (GameObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(includeInactive, found);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

private:
    friend class Dispatcher;
    friend class OwnedList<GameObject>;
    friend class Scene;
    friend class SceneManager;
    friend class SceneLoader;
    friend class Template;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromContainer();
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        for (GameObject* child : children_) {
            child->CollectInChildren<T>(includeInactive, found);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Vector3 localPosition_;
    Vector3 eulerAngles_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::uint32_t listIndex_ = 0;  // place among the parent's children, or the scene's roots
    OwnedList<GameObject> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
