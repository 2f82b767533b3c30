/*
 * Turns member pointers of a C++ type into type-erased functions stored in its TypeInfo, so that
 * data can reach fields, operations and routines by name. Each call adds one entry and returns the
 * builder, which allows chaining. The builder only refers to the TypeInfo, so the entries outlive
 * it. At run time the stored functions recover the concrete type from a void pointer, an Object or
 * a Component before using the member.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

namespace engine {

// Adds fields, operations and routines to a type's registry entry; returned by TypeRegistry.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Fields and operations of the base (registered before) apply to this type too.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // The base's entry is linked by pointer, so it must exist by now. If it does not, the
        // error is logged and the type is left with no base, so inherited names will not be found.
        const TypeInfo* base = TypeRegistry::Find(std::type_index(typeid(B)));
        if (base == nullptr) {
            Log::Error("TypeRegistry: base of " + info_.Name() + " is not registered");
        }
        info_.SetBase(base);
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        info_.AddField(
            {std::move(name), [member](void* owner, const nlohmann::json& j, LoadContext& context) {
                 // The codec is picked by the member's type and reads straight into the field of
                 // the given owner; its status goes back to the caller.
                 return FieldCodec<M>::Read(j, Self(owner)->*member, context);
             }});
        return *this;
    }

    // C is deduced apart from T because a pointer to an inherited method has the base's class in
    // its type.
    template <class R, class C>
    TypeBuilder& Operation(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.AddOperation({std::move(name), 0, [fn](Object& o, const Value&) {
                                // The target is known only as an Object, so its type is checked at
                                // run time; a mismatch returns false and calls nothing. The
                                // method's own result is discarded, and true means only that it
                                // was called.
                                T* t = dynamic_cast<T*>(&o);
                                if (t == nullptr) {
                                    return false;
                                }
                                (t->*fn)();
                                return true;
                            }});
        return *this;
    }

    template <class R, class C, class A>
    TypeBuilder& Operation(std::string name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.AddOperation({std::move(name), 1, [fn](Object& o, const Value& v) {
                                T* t = dynamic_cast<T*>(&o);
                                // The argument is converted to a plain value even when the method
                                // takes a reference. One that does not fit, such as a string for
                                // an int parameter, returns false before the method is reached.
                                auto arg = ValueAs<A>(v);
                                if (t == nullptr || !arg) {
                                    return false;
                                }
                                (t->*fn)(*arg);
                                return true;
                            }});
        return *this;
    }

    template <class C>
    TypeBuilder& Routine(std::string name, engine::Routine (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<engine::Component, T>);
        // This cast is unchecked, unlike those of the operations: the caller must pass a component
        // that really is a T.
        info_.AddRoutine(std::move(name), [fn](engine::Component& c) { return (static_cast<T&>(c).*fn)(); });
        return *this;
    }

private:
    // An object type's owner was turned into void* from an Object*, so it must go back through
    // Object* first. With several bases the T may start at another address, and a direct cast
    // would then point at the wrong place.
    static T* Self(void* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(static_cast<Object*>(owner));
        } else {
            return static_cast<T*>(owner);
        }
    }

    TypeInfo& info_;
};

}  // namespace engine
