#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace engine {

void Physics2D::Register(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
}

void Physics2D::Unregister(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

bool Physics2D::WasTouching(const Collider2D& a, const Collider2D& b) const {
    for (const auto& [first, second] : touching_) {
        if ((first.Get() == &a && second.Get() == &b) || (first.Get() == &b && second.Get() == &a)) {
            return true;
        }
    }
    return false;
}

void Physics2D::SendEnter(Collider2D& to, Collider2D& other) {
    GameObject* object = to.GetGameObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        if (auto* handler = dynamic_cast<ITriggerEnter2DHandler*>(component);
            handler != nullptr && component->IsActiveAndEnabled()) {
            handler->OnTriggerEnter2D(other);
        }
    }
}

void Physics2D::Simulate() {
    next_.clear();
    entered_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D& a = *colliders_[i];
            Collider2D& b = *colliders_[j];
            if ((!a.isTrigger && !b.isTrigger) || a.GetGameObject() == b.GetGameObject() || !a.Overlaps(b)) {
                continue;
            }
            next_.emplace_back(&a, &b);
            if (!WasTouching(a, b)) {
                entered_.emplace_back(&a, &b);
            }
        }
    }
    std::swap(touching_, next_);
    // Handlers may enable, disable or destroy colliders: the enters go out after the pass, between colliders
    // that are still there and enabled.
    const auto live = [](const Ref<Collider2D>& collider) {
        Collider2D* c = collider.Get();
        return c != nullptr && c->IsActiveAndEnabled() ? c : nullptr;
    };
    for (const auto& [first, second] : entered_) {
        if (Collider2D* a = live(first); a != nullptr && live(second) != nullptr) {
            SendEnter(*a, *second.Get());
        }
        if (Collider2D* b = live(second); b != nullptr && live(first) != nullptr) {
            SendEnter(*b, *first.Get());
        }
    }
}

}  // namespace engine
