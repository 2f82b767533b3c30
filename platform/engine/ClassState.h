#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/ResetList.h"

namespace engine {

namespace detail {

// A class value is the holder's base, so that its members read as on a plain static (`_instance.get()`,
// `OnSaveFailed.Invoke(key)`); a scalar is held and converts to a reference. Held() names the value where
// the holder itself would be taken for it (moving a held std::function out, which a holder would wrap).
template <class T, bool = std::is_class_v<T>>
class ClassStateValue : public T {
    static_assert(!std::is_final_v<T>);

public:
    T& Held() { return *this; }
    const T& Held() const { return *this; }

protected:
    explicit ClassStateValue(T value) : T(std::move(value)) {}
};

template <class T>
class ClassStateValue<T, false> {
public:
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& Held() { return value_; }
    const T& Held() const { return value_; }

protected:
    explicit ClassStateValue(T value) : value_(value) {}

private:
    T value_;
};

}  // namespace detail

// A class-level value that lives for one run: it is on the reset list from its creation and goes back to
// its initial value whenever the list runs. Declared where a plain static would be:
//   static inline engine::ClassState<std::shared_ptr<BuildSettings>> _instance;
//   static inline engine::ClassState<bool> IsReportingAllowed{true};
template <class T>
class ClassState : public detail::ClassStateValue<T> {
    using Base = detail::ClassStateValue<T>;

public:
    ClassState() requires std::default_initializable<T> : Base(T{}), initial_(), id_(Register()) {}
    ClassState(const T& initial) requires std::is_copy_constructible_v<T>
        : Base(initial), initial_(initial), id_(Register()) {}
    ~ClassState() { ResetList::Remove(id_); }
    ClassState(const ClassState&) = delete;
    ClassState& operator=(const ClassState&) = delete;

    template <class U>
    requires requires(T& held, U&& value) { held = std::forward<U>(value); }
    ClassState& operator=(U&& value) {
        this->Held() = std::forward<U>(value);
        return *this;
    }

private:
    static constexpr bool kCopyable = std::is_copy_constructible_v<T>;
    struct NoCopy {};
    using Initial = std::conditional_t<kCopyable, T, NoCopy>;

    ResetList::Id Register() {
        return ResetList::Add([this] {
            if constexpr (kCopyable) {
                this->Held() = initial_;
            } else {
                this->Held() = T{};
            }
        });
    }

    [[no_unique_address]] Initial initial_;
    ResetList::Id id_;
};

}  // namespace engine
