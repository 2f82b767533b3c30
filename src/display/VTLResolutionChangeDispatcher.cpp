/*
 * Keeps the single resolution-change dispatcher and its subscribers. Instance() creates the object
 * on first demand, under a lock, and keeps it across scene loads. The subscriber list is never
 * edited in place: adding and removing build a changed copy and swap it in atomically, so a
 * notification in progress goes on reading its own list.
 */
#include "display/VTLResolutionChangeDispatcher.h"

#include <algorithm>

#include "engine/GameObject.h"

VTLResolutionChangeDispatcher* VTLResolutionChangeDispatcher::Instance() {
    // Stops a late caller, such as a component being disabled at shutdown, from creating a new
    // dispatcher.
    if (applicationIsQuitting) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(_lock);
    if (_instance.Get() == nullptr) {
        engine::GameObject* object = engine::GameObject::Create(ObjectName);
        _instance = object->AddComponent<VTLResolutionChangeDispatcher>();
        engine::Object::KeepAcrossLoads(object);
    }
    return _instance.Get();
}

void VTLResolutionChangeDispatcher::AddListener(const OnResolutionChangeDelegate& listener) {
    std::shared_ptr<const Listeners> current = ResolutionChangeDelegate.load();
    std::shared_ptr<const Listeners> next;
    do {
        // A failed exchange reloads the current list, so each attempt copies the newest one and no
        // other thread's change is lost. Equal listeners are not merged.
        auto changed = std::make_shared<Listeners>(*current);
        changed->push_back(listener);
        next = std::move(changed);
    } while (!ResolutionChangeDelegate.compare_exchange_weak(current, next));
}

void VTLResolutionChangeDispatcher::RemoveListener(const OnResolutionChangeDelegate& listener) {
    std::shared_ptr<const Listeners> current = ResolutionChangeDelegate.load();
    std::shared_ptr<const Listeners> next;
    do {
        // Like a multicast delegate, a removal takes the last subscription of the pair.
        const auto found = std::find(current->rbegin(), current->rend(), listener);
        if (found == current->rend()) {
            return;
        }
        auto changed = std::make_shared<Listeners>(*current);
        // Turns the reverse position into a forward one: in a list of four with the match at index
        // 2, the distance to the end is 3, and 3 - 1 gives 2.
        changed->erase(changed->begin() + (std::distance(found, current->rend()) - 1));
        next = std::move(changed);
    } while (!ResolutionChangeDelegate.compare_exchange_weak(current, next));
}

void VTLResolutionChangeDispatcher::OnResolutionChange() {
    // The loaded list stays alive and unchanged for the whole loop, so a listener may subscribe or
    // unsubscribe while being called; that counts from the next notification.
    const std::shared_ptr<const Listeners> listeners = ResolutionChangeDelegate.load();
    for (const OnResolutionChangeDelegate& listener : *listeners) {
        listener();
    }
}

void VTLResolutionChangeDispatcher::OnDestroy() {
    // Set on destruction too, after which Instance() returns null and does not build a
    // replacement.
    applicationIsQuitting = true;
}

void VTLResolutionChangeDispatcher::OnApplicationQuit() {
    applicationIsQuitting = true;
}
