/*
 * Finds a sprite renderer at or below the object and sets its sorting order, at start if
 * SetOnStart is true, or whenever the operation is called.
 */
#include "episodes/effects/ChildSpriteLayerSetter.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void ChildSpriteLayerSetter<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<ChildSpriteLayerSetter>(name)
        .Field("NewOrderInLayer", &ChildSpriteLayerSetter::NewOrderInLayer)
        .Field("SetOnStart", &ChildSpriteLayerSetter::SetOnStart)
        .Operation("SetOrderInLayer", &ChildSpriteLayerSetter::SetOrderInLayer);
}

template <int Episode>
void ChildSpriteLayerSetter<Episode>::Start() {
    if (SetOnStart) {
        SetOrderInLayer();
    }
}

template <int Episode>
void ChildSpriteLayerSetter<Episode>::SetOrderInLayer() {
    // Looked up on each call, so whatever the field held before is replaced.
    childSpriteRenderer = GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sprite = childSpriteRenderer.Get()) {
        sprite->sortingOrder = NewOrderInLayer;
    }
}

// The header declares these instantiations extern, so another episode number needs a line in both
// places.
template class ChildSpriteLayerSetter<3>;
template class ChildSpriteLayerSetter<4>;

}  // namespace episodes
