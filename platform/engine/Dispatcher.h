#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

// Drives the lifecycle of components: awake, enable, start, the per-frame callbacks, disable
// and the deferred destroys. Each per-frame callback has a dispatch list in creation order that
// holds only the live components that implement it; lists change on enable and disable, and the
// changes made while a list runs take effect in the next frame, so a frame allocates nothing.
// A component joins the per-frame lists when it has started, so it gets no update before its Start;
// focus, pause and quit reach it from the moment it is enabled.
// Every listed component knows its place in each list, so leaving a list costs one store whatever the
// list's length: a whole scene goes in time linear in its components.
class Dispatcher {
public:
    Dispatcher() = default;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    std::uint64_t NextOrder() { return ++order_; }

    // A component was added to owner: awake and enable it when its object is active.
    void Attached(Component& component);
    // Recomputes "active in hierarchy" below object and runs awake/enable or disable.
    void RefreshActive(GameObject& object);
    void SetEnabled(Component& component, bool enabled);
    // The base implementation of a per-frame callback was reached: the type does not implement it.
    void Drop(Component& component, Callback callback);

    void RunStarts();
    void Run(Callback callback);
    void RunFocus(bool focused);
    void RunPause(bool paused);
    void RunQuit();

    // While one lives, the lists do not close up as components leave them, but once at its end: many
    // components leaving together (a scene's teardown, a frame's destroys) then move the others once.
    class Sweep {
    public:
        explicit Sweep(Dispatcher& dispatcher) : dispatcher_(dispatcher) { ++dispatcher_.sweeps_; }
        ~Sweep();
        Sweep(const Sweep&) = delete;
        Sweep& operator=(const Sweep&) = delete;

    private:
        Dispatcher& dispatcher_;
    };

    // Deferred: the object goes in ProcessDestroys at the end of the frame.
    void Destroy(Object& object);
    void ProcessDestroys();
    // At once, with disable and destroy callbacks (scene unload, shutdown).
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

private:
    // A component's place in a list (Component::listSlot_): 0 when it is in neither part, else its index
    // + 1 in items, or that in pending with kPendingBit set. A component that leaves leaves nullptr behind;
    // the parts close up once they are as much hole as component, and items also after each run.
    struct List {
        std::vector<Component*> items;    // creation order
        std::vector<Component*> pending;  // joining at the next run, any order
        std::size_t holes = 0;
        std::size_t pendingHoles = 0;
        bool running = false;
    };
    static constexpr std::uint32_t kNotListed = 0;
    static constexpr std::uint32_t kPendingBit = 0x80000000u;

    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void Awake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void AddToLists(Component& component);
    void AddToList(Component& component, Callback callback);
    void RemoveFromLists(Component& component);
    void Remove(List& list, Callback callback, Component& component);
    void Merge(List& list, Callback callback);
    static void Compact(List& list, Callback callback);
    static void CompactPending(List& list, Callback callback);
    // Closes up every list that is as much hole as component (items: a quarter) and is not running.
    void CloseUp(List& list, Callback callback);
    void CallDestroyed(GameObject& object);
    template <class Call>
    void RunList(Callback callback, Call call);

    std::array<List, static_cast<std::size_t>(Callback::Count)> lists_;
    std::vector<Ref<Component>> starts_;
    std::vector<Ref<Object>> destroys_;
    std::uint64_t order_ = 0;
    int sweeps_ = 0;
};

}  // namespace engine
