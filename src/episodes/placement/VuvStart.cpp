/*
 * Holds the data by which a start marker is chosen and hides the marker's picture at scene start.
 * Only the sprite renderer is switched off, so the object keeps its position and rotation for the
 * placer to read.
 */
#include "episodes/placement/VuvStart.h"

#include "engine/SpriteRenderer.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void VuvStart<Episode>::RegisterType(const std::string& name) {
    using S = VuvStart<Episode>;
    engine::TypeRegistry::Component<S>(name)
        .Field("IsUsingSceneName", &S::IsUsingSceneName)
        .Field("PreviousSceneName", &S::PreviousSceneName)
        .Field("PreviousSceneNumber", &S::PreviousSceneNumber)
        .Field("IsDefaultVuvStart", &S::IsDefaultVuvStart);
}

template <int Episode>
void VuvStart<Episode>::Start() {
    MyTransform = engine::Ref<engine::GameObject>(this->GetGameObject());
    // A marker without a sprite is allowed.
    if (auto* sprite = this->template GetComponent<engine::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
}

template class VuvStart<2>;
template class VuvStart<4>;

}  // namespace episodes
