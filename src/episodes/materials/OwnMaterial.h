#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"

namespace episodes {

// The own material instance of the renderer of type R on the component's object (taking it gives
// the renderer a private copy); nothing without such a renderer.
template <class R>
std::shared_ptr<engine::Material> OwnMaterial(const engine::Component& component) {
    R* renderer = component.GetGameObject()->GetComponent<R>();
    if (renderer == nullptr) {
        return nullptr;
    }
    renderer->GetMaterial();
    return renderer->sharedMaterial;
}

}  // namespace episodes
