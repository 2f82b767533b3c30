/*
 * Drives the life of components, from Awake through the per-frame callbacks to destruction.
 * Activation awakes and enables a component, RunStarts starts it, and from then on it sits in a
 * list per callback kind that Run walks in attach order. Newcomers wait in a list's pending part
 * until the next run merges them, and removals leave null holes, so positions hold while a list is
 * walked. Destroy marks and queues; ProcessDestroys carries it out. Callbacks may call back into
 * this class, so flags change before a call and are tested again after it.
 */
#include "engine/Dispatcher.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// How many calls ahead a run asks memory for a component's object, and twice as many for the component.
constexpr std::size_t kPrefetchAhead = 8;

// The mask has eight bits, one per callback kind: number 3 gives 8, and a number above 7 would
// give 0.
constexpr std::uint8_t Bit(Callback c) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(c));
}

// Exceptions never cross a frame: a failing callback is logged against its component.
template <class F>
void Guarded(const Component& component, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e.what(), &component);
    } catch (...) {
        Log::Exception("unknown exception", &component);
    }
}

// Moves the components of a list's part over its holes, in order; `placed` tells each one that moves its
// new index.
template <class Placed>
void Squeeze(std::vector<Component*>& part, std::size_t& holes, Placed placed) {
    if (holes == 0) {
        return;
    }
    // The part [A, null, B, C] becomes [A, B, C]: B is told index 1 and C index 2, while A stays
    // where it was and is told nothing.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        Component* c = part[i];
        if (c == nullptr) {
            continue;
        }
        if (kept != i) {
            part[kept] = c;
            placed(*c, kept);
        }
        ++kept;
    }
    part.resize(kept);
    holes = 0;
}

}  // namespace

// The order number taken here decides the component's place in the lists. On an inactive object
// nothing more happens until Activate reaches the component.
void Dispatcher::Attached(Component& component) {
    component.order_ = NextOrder();
    GameObject* owner = component.owner_;
    if (owner->activeInHierarchy_) {
        Awake(component);
        Enable(component);
    }
}

void Dispatcher::RefreshActive(GameObject& object) {
    // A child follows its parent's state; a root counts as active only while it belongs to a
    // loaded scene.
    const bool parentActive = object.parent_ != nullptr
                                  ? object.parent_->activeInHierarchy_
                                  : (object.scene_ != nullptr && object.scene_->IsLoaded());
    const bool active = object.activeSelf_ && parentActive;
    if (active == object.activeInHierarchy_) {
        return;
    }
    if (active) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Dispatcher::Activate(GameObject& object) {
    // The flag is set before the loop because Enable refuses components whose owner is not active.
    object.activeInHierarchy_ = true;
    // Callbacks may add components, so the size is read again in each round and no iterator is
    // held. If one of them deactivates the object, the rest is left alone.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy_) {
            return;
        }
        Awake(c);
        Enable(c);
    }
    for (std::size_t i = 0; i < object.children_.Size(); ++i) {
        GameObject& child = *object.children_.At(i);
        // A callback may have activated this child already, or turned the parent off again.
        if (child.activeSelf_ && !child.activeInHierarchy_ && object.activeInHierarchy_) {
            Activate(child);
        }
    }
}

void Dispatcher::Deactivate(GameObject& object) {
    // Cleared first, so that an OnDisable which tries to switch a component back on is refused by
    // Enable.
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        Disable(c);
        // Disable leaves routines alone: a component switched off through SetEnabled keeps its
        // routines, while deactivating the object stops them.
        Runtime::Current().Routines().StopAll(c);
    }
    for (std::size_t i = 0; i < object.children_.Size(); ++i) {
        GameObject& child = *object.children_.At(i);
        if (child.activeInHierarchy_) {
            Deactivate(child);
        }
    }
}

// The enabled flag is not consulted, so a disabled component on an active object awakes as well.
// The awake flag is set before the call, which keeps a nested attempt from running it twice.
void Dispatcher::Awake(Component& component) {
    if (component.awake_ || component.destroyPending_) {
        return;
    }
    component.awake_ = true;
    Guarded(component, [&] { component.Awake(); });
}

void Dispatcher::Enable(Component& component) {
    if (component.live_ || !component.enabled_ || !component.awake_ || component.destroyPending_ ||
        !component.owner_->activeInHierarchy_) {
        return;
    }
    // Set before the call, so that a component which disables itself in OnEnable goes through
    // Disable properly; the check after the call then keeps it out of the lists.
    component.live_ = true;
    Guarded(component, [&] { component.OnEnable(); });
    if (!component.live_) {
        return;
    }
    if (component.started_) {
        AddToLists(component);
        return;
    }
    // Focus, pause and quit reach every live component, started or not: a manager created in the
    // frame that the application loses focus or quits must still flush.
    for (const Callback callback : {Callback::Focus, Callback::Pause, Callback::Quit}) {
        AddToList(component, callback);
    }
    // A component switched off and on again before its first start is still queued once.
    if (!component.startQueued_) {
        component.startQueued_ = true;
        starts_.emplace_back(&component);
    }
}

void Dispatcher::Disable(Component& component) {
    if (!component.live_) {
        return;
    }
    component.live_ = false;
    // Leaving the lists comes before OnDisable. The other way round, a component that re-enables
    // itself in that call would lose the list places it has just gained.
    RemoveFromLists(component);
    Guarded(component, [&] { component.OnDisable(); });
}

void Dispatcher::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) {
        return;
    }
    // On an inactive object this flag is all that changes when enabling; Activate acts on it
    // later.
    component.enabled_ = enabled;
    if (enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void Dispatcher::AddToLists(Component& component) {
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        AddToList(component, static_cast<Callback>(k));
    }
}

void Dispatcher::AddToList(Component& component, Callback callback) {
    const auto k = static_cast<std::size_t>(callback);
    // The slot check makes adding harmless when repeated: a component listed early for focus,
    // pause and quit passes through here again after its start.
    if ((component.dropped_ & Bit(callback)) != 0 || component.listSlot_[k] != kNotListed) {
        return;
    }
    List& list = lists_[k];
    // Holes are taken back before the list grows: a frame that only re-enables allocates nothing.
    if (list.pending.size() == list.pending.capacity()) {
        CompactPending(list, callback);
    }
    list.pending.push_back(&component);
    // Slots hold the index plus one, with kPendingBit marking the pending part: the third pending
    // component gets kPendingBit | 3.
    component.listSlot_[k] = kPendingBit | static_cast<std::uint32_t>(list.pending.size());
}

void Dispatcher::RemoveFromLists(Component& component) {
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        Remove(lists_[k], static_cast<Callback>(k), component);
    }
}

void Dispatcher::Remove(List& list, Callback callback, Component& component) {
    std::uint32_t& slot = component.listSlot_[static_cast<std::size_t>(callback)];
    if (slot == kNotListed) {
        return;
    }
    if ((slot & kPendingBit) != 0) {
        // The place is emptied rather than erased, so the slots of the others and a running loop's
        // index stay right.
        list.pending[(slot & ~kPendingBit) - 1] = nullptr;
        ++list.pendingHoles;
    } else {
        list.items[slot - 1] = nullptr;
        ++list.holes;
    }
    slot = kNotListed;
    // During a sweep the holes are left to pile up, so that a mass removal closes each list up at
    // its end and not over and over.
    if (sweeps_ == 0) {
        CloseUp(list, callback);
    }
}

void Dispatcher::CloseUp(List& list, Callback callback) {
    // Pending parts close up when more than half is holes, item lists when more than a quarter is:
    // with 8 items, 2 holes stay and a third triggers Compact.
    if (list.pendingHoles * 2 > list.pending.size()) {
        CompactPending(list, callback);
    }
    // A running list's places must hold until the run is over; it closes up after it.
    if (list.holes * 4 > list.items.size() && !list.running) {
        Compact(list, callback);
    }
}

Dispatcher::Sweep::~Sweep() {
    // Sweeps may nest; the last one to end does the closing up.
    if (--dispatcher_.sweeps_ == 0) {
        for (std::size_t k = 0; k < dispatcher_.lists_.size(); ++k) {
            dispatcher_.CloseUp(dispatcher_.lists_[k], static_cast<Callback>(k));
        }
    }
}

void Dispatcher::Drop(Component& component, Callback callback) {
    // The bit outlasts the removal, so later AddToList calls skip this callback for the component.
    component.dropped_ |= Bit(callback);
    Remove(lists_[static_cast<std::size_t>(callback)], callback, component);
}

void Dispatcher::Merge(List& list, Callback callback) {
    // The holes must go before the sort, whose comparison dereferences both pointers.
    CompactPending(list, callback);
    if (list.pending.empty()) {
        return;
    }
    const auto k = static_cast<std::size_t>(callback);
    const auto earlier = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    std::sort(list.pending.begin(), list.pending.end(), earlier);
    // Without trailing holes the last component tells whether the newcomers only follow it.
    while (!list.items.empty() && list.items.back() == nullptr) {
        list.items.pop_back();
        --list.holes;
    }
    if (list.items.size() + list.pending.size() > list.items.capacity()) {
        // Closing holes may make enough room to avoid a reallocation.
        Compact(list, callback);
    }
    std::size_t changedFrom = list.items.size();
    // When the newcomers all come after the last item, they are appended and earlier slots stay
    // valid, holes included.
    if (list.items.empty() || earlier(list.items.back(), list.pending.front())) {
        list.items.insert(list.items.end(), list.pending.begin(), list.pending.end());
    } else {
        // Merged from the back into the grown list, so that each component moves once.
        Compact(list, callback);
        std::size_t from = list.items.size();
        std::size_t next = list.pending.size();
        list.items.resize(from + next);
        std::size_t to = list.items.size();
        // With orders [1, 4, 6] and newcomers [3, 5], the places fill from the back with 6, 5, 4,
        // 3. The loop then ends with from at 1: item 1 never moved, so renumbering starts at index
        // 1.
        while (next > 0) {
            if (from > 0 && earlier(list.pending[next - 1], list.items[from - 1])) {
                list.items[--to] = list.items[--from];
            } else {
                list.items[--to] = list.pending[--next];
            }
        }
        changedFrom = from;
    }
    // Newcomers trade their pending slots for item slots, and shifted items get new numbers. Until
    // this is done the slots are out of date, so no callback may run earlier in this method.
    for (std::size_t i = changedFrom; i < list.items.size(); ++i) {
        list.items[i]->listSlot_[k] = static_cast<std::uint32_t>(i + 1);
    }
    list.pending.clear();
}

// Must not be called while the list is running, since it moves items under the loop; the callers
// here see to that.
void Dispatcher::Compact(List& list, Callback callback) {
    const auto k = static_cast<std::size_t>(callback);
    Squeeze(list.items, list.holes,
            [k](Component& c, std::size_t index) { c.listSlot_[k] = static_cast<std::uint32_t>(index + 1); });
}

void Dispatcher::CompactPending(List& list, Callback callback) {
    const auto k = static_cast<std::size_t>(callback);
    Squeeze(list.pending, list.pendingHoles, [k](Component& c, std::size_t index) {
        c.listSlot_[k] = kPendingBit | static_cast<std::uint32_t>(index + 1);
    });
}

template <class Call>
void Dispatcher::RunList(Callback callback, Call call) {
    List& list = lists_[static_cast<std::size_t>(callback)];
    // A callback that triggers its own kind of run again gets no nested pass.
    if (list.running) {
        return;
    }
    Merge(list, callback);
    list.running = true;
    // The count is fixed for the run. Components that join meanwhile go to the pending part and
    // get their first call in the next run.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Components and their objects lie apart on the heap: asking for them some calls ahead hides the
        // wait for memory when a list is larger than the cache. Most updates move or turn their object. A
        // component spans two cache lines (a derived one's own fields lie behind the base's), so both.
        if (i + 2 * kPrefetchAhead < count) {
            // At index 0 this asks for component 16 and, below, for the object of component 8.
            // Reading owner_ touches the component itself, which was requested eight calls
            // earlier. Holes are skipped in both cases.
            if (const Component* next = list.items[i + 2 * kPrefetchAhead]) {
                __builtin_prefetch(next);
                __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);
            }
        }
        if (i + kPrefetchAhead < count) {
            if (const Component* ahead = list.items[i + kPrefetchAhead]) {
                __builtin_prefetch(&ahead->owner_->localPosition_);
            }
        }
        // Read at the moment of the call: a component removed by an earlier callback in this run
        // is null by now.
        Component* c = list.items[i];
        if (c != nullptr) {
            try {
                call(*c);
            } catch (const std::exception& e) {
                Log::Exception(e.what(), c);
            } catch (...) {
                Log::Exception("unknown exception", c);
            }
        }
    }
    list.running = false;
    if (list.holes * 4 > list.items.size()) {
        Compact(list, callback);
    }
}

void Dispatcher::RunStarts() {
    // The size is read again in each round, so components enabled by a Start are started in this
    // same pass.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i].Get();
        if (c == nullptr) {
            continue;
        }
        // Cleared even when the component is not live, so that the next Enable can queue it again.
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            // Set before the call, so that re-enabling during Start or later takes the direct way
            // into the lists.
            c->started_ = true;
            Guarded(*c, [&] { c->Start(); });
            if (c->live_) {
                AddToLists(*c);
            }
        }
    }
    starts_.clear();
}

void Dispatcher::Run(Callback callback) {
    switch (callback) {
        case Callback::Update:
            RunList(callback, [](Component& c) { c.Update(); });
            break;
        case Callback::LateUpdate:
            RunList(callback, [](Component& c) { c.LateUpdate(); });
            break;
        case Callback::FixedUpdate:
            RunList(callback, [](Component& c) { c.FixedUpdate(); });
            break;
        case Callback::GUI:
            RunList(callback, [](Component& c) { c.OnGUI(); });
            break;
        case Callback::Quit:
            RunQuit();
            break;
        // Focus and Pause need a flag and have their own methods; passed in here, they do nothing.
        default:
            break;
    }
}

void Dispatcher::RunFocus(bool focused) {
    RunList(Callback::Focus, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Dispatcher::RunPause(bool paused) {
    RunList(Callback::Pause, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Dispatcher::RunQuit() {
    RunList(Callback::Quit, [](Component& c) { c.OnApplicationQuit(); });
}

void Dispatcher::Destroy(Object& object) {
    if (object.destroyPending_) {
        return;
    }
    if (dynamic_cast<GameObject*>(&object) == nullptr && dynamic_cast<Component*>(&object) == nullptr) {
        Log::Warning("Destroy is only for game objects and components", &object);
        return;
    }
    // From here a component can no longer awake or be enabled, but the object exists until
    // ProcessDestroys; repeated requests return above.
    object.destroyPending_ = true;
    destroys_.emplace_back(&object);
}

void Dispatcher::ProcessDestroys() {
    const Sweep sweep(*this);
    // An OnDestroy may queue further objects, which are handled in this same pass. An entry is
    // null when its object has already gone, for example along with its parent.
    for (std::size_t i = 0; i < destroys_.size(); ++i) {
        Object* object = destroys_[i].Get();
        if (object == nullptr) {
            continue;
        }
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            DestroyNow(*go);
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            DestroyNow(*c);
        }
    }
    destroys_.clear();
}

void Dispatcher::CallDestroyed(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A component that never awoke gets no OnDestroy. Clearing the flag first keeps the call
        // from happening twice.
        if (c.awake_) {
            c.awake_ = false;
            Guarded(c, [&] { c.OnDestroy(); });
        }
    }
    for (std::size_t i = 0; i < object.children_.Size(); ++i) {
        CallDestroyed(*object.children_.At(i));
    }
}

void Dispatcher::DestroyNow(GameObject& object) {
    // The callbacks below may destroy the object themselves, so the reference is tested after each
    // stage before the object is touched again.
    Ref<GameObject> ref(&object);
    object.destroyPending_ = true;
    if (object.activeInHierarchy_) {
        Deactivate(object);
    }
    if (!ref) {
        return;
    }
    CallDestroyed(object);
    if (!ref) {
        return;
    }
    // Ownership ends here: the object and the components it holds are freed when this pointer
    // leaves scope.
    std::unique_ptr<GameObject> owned = object.DetachFromContainer();
}

void Dispatcher::DestroyNow(Component& component) {
    Ref<Component> ref(&component);
    component.destroyPending_ = true;
    Disable(component);
    Runtime::Current().Routines().StopAll(component);
    if (ref && component.awake_) {
        component.awake_ = false;
        Guarded(component, [&] { component.OnDestroy(); });
    }
    if (!ref) {
        return;
    }
    GameObject* owner = component.owner_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Taken out before the erase, so that the destructor runs once the owner's list is
        // consistent again.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

}  // namespace engine
