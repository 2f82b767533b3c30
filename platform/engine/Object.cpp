/*
 * Gives each object a table slot on construction and frees it on destruction, so that a slot and
 * generation pair can be turned back into a pointer, or into null once the object has gone.
 * Destroy hands the object to the current runtime's dispatcher, and the component search walks the
 * hierarchies of the loaded scenes.
 */
#include "engine/Object.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {

struct SlotEntry {
    Object* object = nullptr;
    // Starts at 1 and skips 0 when it wraps, so a pair with generation 0 resolves to nothing.
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<SlotEntry> slots;
    std::vector<std::uint32_t> free;
    std::uint64_t nextInstanceId = 1;
};

// Never destroyed: class-level state goes with the reset list (engine/ResetList.h) when a run ends and at
// exit, and an object released later in the destruction of statics still gives its slot back.
SlotTable& Table() {
    static SlotTable* table = new SlotTable();
    return *table;
}

// False means that the visitor asked to stop, and it is passed up through each level; a skipped
// inactive branch returns true so that its siblings are still visited.
bool VisitTree(GameObject& object, bool includeInactive, const std::function<bool(Component&)>& visit) {
    if (!includeInactive && !object.ActiveInHierarchy()) {
        return true;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = *object.ComponentAt(i);
        if (!visit(c)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (!VisitTree(*object.Child(i), includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.slots.push_back({});
        slot_ = static_cast<std::uint32_t>(table.slots.size() - 1);
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
    // Taken after push_back, which may move the entries.
    SlotEntry& entry = table.slots[slot_];
    entry.object = this;
    generation_ = entry.generation;
    instanceId_ = table.nextInstanceId++;
}

Object::~Object() {
    SlotTable& table = Table();
    SlotEntry& entry = table.slots[slot_];
    entry.object = nullptr;
    // A reference to slot 3, generation 1 goes stale here: the next object in slot 3 gets
    // generation 2.
    entry.generation = entry.generation == UINT32_MAX ? 1 : entry.generation + 1;
    table.free.push_back(slot_);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& table = Table();
    if (slot >= table.slots.size()) {
        return nullptr;
    }
    const SlotEntry& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || !Runtime::HasCurrent()) {
        return;
    }
    Runtime::Current().GetDispatcher().Destroy(*object);
}

void Object::KeepAcrossLoads(Object* object) {
    // dynamic_cast gives null for a null object, so that case ends in the warning too.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object)) {
            go = c->GetGameObject();
        }
    }
    if (go == nullptr) {
        Log::Warning("KeepAcrossLoads needs a game object or a component", object);
        return;
    }
    SceneManager::MoveToScene(go->Root(), SceneManager::KeptScene());
}

void Object::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) {
    if (!Runtime::HasCurrent()) {
        return;
    }
    for (Scene* scene : SceneManager::LoadedScenesWithKept()) {
        for (GameObject* root : scene->RootObjects()) {
            if (!VisitTree(*root, includeInactive, visit)) {
                // Leaves both loops, not just this scene's.
                return;
            }
        }
    }
}

}  // namespace engine
