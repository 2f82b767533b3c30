#pragma once

#include <cstddef>
#include <functional>

namespace Brindlemark {

// One listener of a typed event: a bound object and the operation called on it. Two listeners made from the
// same object and the same operation compare equal, so code can remove exactly what it added.
template <typename... Args>
class SafeEventListener {
public:
    // Listener calling `Method` on `object`; the object must outlive its subscription.
    template <auto Method, typename T>
    static SafeEventListener Bind(T* object) {
        return SafeEventListener(const_cast<void*>(static_cast<const void*>(object)),
                                 &OperationKey<Method>::id, [](void* target, Args... args) {
                                     std::invoke(Method, static_cast<T*>(target),
                                                 std::forward<Args>(args)...);
                                 });
    }

    // Listener calling the free or static function `Function`.
    template <auto Function>
    static SafeEventListener Static() {
        return SafeEventListener(nullptr, &OperationKey<Function>::id, [](void*, Args... args) {
            std::invoke(Function, std::forward<Args>(args)...);
        });
    }

    void operator()(Args... args) const { _call(_object, std::forward<Args>(args)...); }

    const void* Object() const { return _object; }

    bool operator==(const SafeEventListener& other) const {
        return _object == other._object && _operation == other._operation;
    }

    struct Hash {
        std::size_t operator()(const SafeEventListener& listener) const {
            const std::size_t a = std::hash<const void*>{}(listener._object);
            const std::size_t b = std::hash<const void*>{}(listener._operation);
            return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
        }
    };

private:
    using Call = void (*)(void*, Args...);

    // A writable static per operation: its address names the operation and, unlike a function address,
    // is never shared with another operation by identical-code folding.
    template <auto Operation>
    struct OperationKey {
        static inline char id = 0;
    };

    SafeEventListener(void* object, const void* operation, Call call)
        : _object(object), _operation(operation), _call(call) {}

    void* _object;
    const void* _operation;
    Call _call;
};

}  // namespace Brindlemark
