/*
 * Forwards enabling, routines and unimplemented callbacks from a component to the current
 * runtime's dispatcher and routine scheduler. Routines start only on an active object that is not
 * being destroyed.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

std::string_view Component::Name() const {
    return owner_ != nullptr ? owner_->Name() : std::string_view{};
}

void Component::SetEnabled(bool enabled) {
    Runtime::Current().GetDispatcher().SetEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the object and not enabled_, so a disabled component on an active object can still
    // start routines.
    if (owner_ == nullptr || !owner_->ActiveInHierarchy() || IsDestroyPending()) {
        Log::Error(
            "Routine could not be started because the game object '" + std::string(Name()) + "' is inactive",
            this);
        return {};
    }
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name) {
    const TypeInfo* type = TypeRegistry::Of(*this);
    // The name is looked up before the object's state, so an unknown name is reported as such even
    // on an inactive object.
    const RoutineFactory* factory = type != nullptr ? type->FindRoutine(name) : nullptr;
    if (factory == nullptr) {
        Log::Error("Routine '" + std::string(name) + "' could not be started: no such routine", this);
        return {};
    }
    if (owner_ == nullptr || !owner_->ActiveInHierarchy() || IsDestroyPending()) {
        Log::Error(
            "Routine could not be started because the game object '" + std::string(Name()) + "' is inactive",
            this);
        return {};
    }
    // The factory makes a new routine bound to this component; the name goes along so that
    // StopRoutine by name can find it.
    return Runtime::Current().Routines().Start(*this, (*factory)(*this), std::string(name));
}

void Component::StopRoutine(RoutineHandle handle) {
    Runtime::Current().Routines().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
    Runtime::Current().Routines().StopNamed(*this, name);
}

void Component::StopAllRoutines() {
    Runtime::Current().Routines().StopAll(*this);
}

// Runs when the subclass has no override, and takes the component off the Update list. An override
// that called it would be dropped the same way and get no further updates. The callbacks below
// work alike, each on its own list.
void Component::Update() {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::Update);
}

void Component::LateUpdate() {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::LateUpdate);
}

void Component::FixedUpdate() {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::FixedUpdate);
}

void Component::OnGUI() {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::GUI);
}

void Component::OnApplicationFocus(bool) {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::Focus);
}

void Component::OnApplicationPause(bool) {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::Pause);
}

void Component::OnApplicationQuit() {
    Runtime::Current().GetDispatcher().Drop(*this, Callback::Quit);
}

}  // namespace engine
