#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Collider2D;
class GameObject;

// The per-frame callbacks that have dispatch lists.
enum class Callback : std::uint8_t { Update, LateUpdate, FixedUpdate, GUI, Focus, Pause, Quit, Count };

// A piece of behaviour or data on a game object. The engine calls the lifecycle operations
// below in the documented frame order (see Runtime.h). A component that does not override a
// per-frame callback is dropped from that callback's dispatch list the first time it is called,
// so frames cost only what the overridden callbacks cost; overrides must not call the base.
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return owner_; }
    std::string_view Name() const override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, awake and not yet destroyed.
    bool IsActiveAndEnabled() const { return live_; }
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine synchronously to its first wait. The routine stops when this object is
    // deactivated or destroyed. Starting on an inactive object logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    // Starts a routine operation registered under this name for the component's type.
    RoutineHandle StartRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    // Stops every routine started by this name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    // The immediate-mode pass of the draw phase: what it lays out (engine/GUILayout.h) shows for one frame.
    virtual void OnGUI();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused);
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationQuit();
    // 2D physics and pointer messages, sent to live components only (see Physics2D.h).
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

private:
    friend class Dispatcher;
    friend class GameObject;
    friend class PhysicsMessages;

    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;  // creation order, the order of every dispatch list
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not since
    bool started_ = false;
    bool startQueued_ = false;
    std::uint8_t dropped_ = 0;  // bit per Callback the component does not implement
    std::array<std::uint32_t, static_cast<std::size_t>(Callback::Count)> listSlot_{};
};

}  // namespace engine

#include "engine/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
