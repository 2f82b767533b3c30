#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Base of everything the engine tracks by identity: game objects, components, assets.
// Every object holds a slot in one table; a weak Ref keeps (slot, generation) and reads
// as empty once the object is gone.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual std::string_view Name() const = 0;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    // Unique for the run; never reused.
    std::uint64_t InstanceId() const { return instanceId_; }
    // Destroy was asked for; the object goes at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

    // Deferred to the end of the frame. A game object takes its children and components with it.
    static void Destroy(Object* object);
    // Keeps the root of the object's hierarchy alive across single scene loads.
    static void KeepAcrossLoads(Object* object);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachComponent(includeInactive, [&](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachComponent(includeInactive, [&](Component& c) {
            if (T* t = dynamic_cast<T*>(&c)) {
                found.push_back(t);
            }
            return true;
        });
        return found;
    }

    // Visits the components of every loaded scene, scene by scene, depth first; stops when the
    // visitor returns false. Components of inactive objects only with includeInactive; disabled
    // components of active objects always.
    static void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit);

protected:
    Object();

private:
    friend class Dispatcher;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    std::uint64_t instanceId_ = 0;
    bool destroyPending_ = false;
};

}  // namespace engine
