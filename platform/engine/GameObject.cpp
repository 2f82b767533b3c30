/*
 * Builds and rearranges trees of named objects, searches them and tells the dispatcher when
 * activity may have changed. A parent's child list or a scene's root list owns an object, while
 * parent_ and scene_ point back without owning, so a move has to change both sides together. The
 * searches by name and tag read activeInHierarchy_, which no method here assigns; for that reason
 * Create, SetActive and SetParent end in RefreshActive. World positions are not stored but summed
 * up the parent chain on demand.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TypeInfo.h"

namespace engine {

namespace {

// Depth first, parents before children. An inactive object ends its branch at once, so nothing
// below it is looked at.
GameObject* FindByName(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.GetName() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindByName(*object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void CollectByTag(GameObject& object, std::string_view tag, std::vector<GameObject*>& found) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.CompareTag(tag)) {
        found.push_back(&object);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectByTag(*object.Child(i), tag, found);
    }
}

// Unlike the searches above, this also matches inactive children; the first of equal names wins.
GameObject* ChildNamed(const GameObject& object, std::string_view name) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->GetName() == name) {
            return object.Child(i);
        }
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Clearing in the body destroys components first, then children, while this object's other
    // members still exist.
    components_.clear();
    children_.Clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    if (parent != nullptr) {
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        parent->children_.Append(std::move(owned));
    } else {
        Scene* scene = SceneManager::ActiveOrDefault();
        object->scene_ = scene;
        scene->roots_.Append(std::move(owned));
    }
    // activeInHierarchy_ starts false, and the object must already be linked to its parent or
    // scene when its activity is worked out.
    Runtime::Current().GetDispatcher().RefreshActive(*object);
    return object;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) {
        nameOrPath.remove_prefix(1);
    }
    const std::size_t slash = nameOrPath.find('/');
    for (Scene* scene : SceneManager::LoadedScenesWithKept()) {
        for (GameObject* root : scene->RootObjects()) {
            if (slash == std::string_view::npos && !rooted) {
                if (GameObject* found = FindByName(*root, nameOrPath)) {
                    return found;
                }
                continue;
            }
            // For "/A/B" the leading slash is gone and first is "A", leaving "B" for FindChild;
            // "/A" has no slash left and accepts the root alone. An inactive match does not end
            // the search, as a later root may share the name.
            const std::string_view first = nameOrPath.substr(0, slash);
            if (root->GetName() != first || !root->ActiveInHierarchy()) {
                continue;
            }
            GameObject* found =
                slash == std::string_view::npos ? root : root->FindChild(nameOrPath.substr(slash + 1));
            if (found != nullptr && found->ActiveInHierarchy()) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::LoadedScenesWithKept()) {
        for (GameObject* root : scene->RootObjects()) {
            CollectByTag(*root, tag, found);
        }
    }
    return found;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Runtime::Current().GetDispatcher().RefreshActive(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (current != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        current = ChildNamed(*current, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Only an empty path leaves current at this, and it finds nothing. "B/C" steps to B, then to
    // C; a missing name turns current null and ends the loop.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::Root() {
    GameObject* object = this;
    while (object->parent_ != nullptr) {
        object = object->parent_;
    }
    return object;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        path = o->name_ + "/" + path;
    }
    return path;
}

std::unique_ptr<GameObject> GameObject::DetachFromContainer() {
    // Reads parent_ and scene_ to find the owner, so it must run before either is changed.
    return (parent_ != nullptr ? parent_->children_ : scene_->roots_).Take(*this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (GameObject* child : children_) {
        child->SetSceneRecursive(scene);
    }
}

Vector3 GameObject::Position() const {
    Vector3 position = localPosition_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        position = position + o->localPosition_;
    }
    return position;
}

void GameObject::SetPosition(Vector3 position) {
    // The inverse of Position: with the parent at (2, 0, 0) in the world, a target of (5, 0, 0)
    // gives a local position of (3, 0, 0).
    localPosition_ = parent_ != nullptr ? position - parent_->Position() : position;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // Only this object's scale and rotation count: with scale 2, no rotation and position (5, 0,
    // 0), the point (1, 0, 0) lands at (7, 0, 0).
    return Position() + Quaternion::Euler(eulerAngles_) * scaled;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at parent itself, so making an object its own parent is refused too; a cycle
    // would make the loops up parent_ endless.
    for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: an object cannot become a child of its own descendant", this);
            return;
        }
    }
    // Taken before the move, because Position follows parent_, which is about to change.
    const Vector3 world = Position();
    std::unique_ptr<GameObject> owned = DetachFromContainer();
    if (parent != nullptr) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.Append(std::move(owned));
    } else {
        parent_ = nullptr;
        scene_->roots_.Append(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(world);
    }
    Runtime::Current().GetDispatcher().RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before the dispatcher hears of the component, so the owner is known by then; the
    // component's constructor has already run without it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().GetDispatcher().Attached(*raw);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.CreateComponent();
    if (component == nullptr) {
        Log::Error("AddComponent: type '" + type.Name() + "' is not a component type", this);
        return nullptr;
    }
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

}  // namespace engine
