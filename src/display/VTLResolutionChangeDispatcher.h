#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Tells the camera-fitting components that the screen resolution changed. One persistent object, made on
// the first request; none once the application is quitting.
class VTLResolutionChangeDispatcher : public engine::Component {
public:
    static constexpr const char* ObjectName = "VTLResolutionChangeDispatcher";

    // A listener: the object it is bound to and the operation it calls. Two listeners of the same pair are
    // the same listener.
    class OnResolutionChangeDelegate {
    public:
        template <auto Method, class T>
        static OnResolutionChangeDelegate Bind(T* target) {
            return OnResolutionChangeDelegate(target, &Key<Method>::id,
                                              [](void* t) { (static_cast<T*>(t)->*Method)(); });
        }
        // The listener the event starts with: calls nothing.
        static OnResolutionChangeDelegate Empty() {
            return OnResolutionChangeDelegate(nullptr, nullptr, nullptr);
        }

        void operator()() const {
            if (call_ != nullptr) {
                call_(target_);
            }
        }
        bool operator==(const OnResolutionChangeDelegate& other) const {
            return target_ == other.target_ && operation_ == other.operation_;
        }

    private:
        using Call = void (*)(void*);
        template <auto Method>
        struct Key {
            static inline char id = 0;
        };
        OnResolutionChangeDelegate(void* target, const void* operation, Call call)
            : target_(target), operation_(operation), call_(call) {}

        void* target_;
        const void* operation_;
        Call call_;
    };

    // The dispatcher, made on the first request; none once the application is quitting.
    static VTLResolutionChangeDispatcher* Instance();

    void AddListener(const OnResolutionChangeDelegate& listener);
    // A listener not subscribed changes nothing.
    void RemoveListener(const OnResolutionChangeDelegate& listener);
    // Calls every listener now, in the order of subscription.
    void OnResolutionChange();

    static bool ApplicationIsQuitting() { return applicationIsQuitting; }

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    using Listeners = std::vector<OnResolutionChangeDelegate>;

    // Guards the lazy creation only.
    static inline std::mutex _lock;
    static inline engine::ClassState<bool> applicationIsQuitting{false};
    static inline engine::Ref<VTLResolutionChangeDispatcher> _instance;

    // Replaced whole on every change, so that a raise sees the list before or after it.
    std::atomic<std::shared_ptr<const Listeners>> ResolutionChangeDelegate{
        std::make_shared<const Listeners>(Listeners{OnResolutionChangeDelegate::Empty()})};
};
