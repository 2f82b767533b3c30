#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

// Weak, generation-checked handle to an engine object. It never keeps the object alive and
// reads as empty once the object has been destroyed, so listeners and caches that forget to
// remove themselves see a missing object instead of a dangling one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            slot_ = static_cast<const Object*>(object)->Slot();
            generation_ = static_cast<const Object*>(object)->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (generation_ == 0) {
            return nullptr;
        }
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was never set, as opposed to set to an object that has gone.
    bool IsUnset() const { return generation_ == 0; }
    void Reset() { slot_ = generation_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 means empty; live objects start at 1
};

}  // namespace engine
