/*
 * Normalises the direction once at the start, then moves the cloud and tests its margins in each
 * update. CustomInitialize must run first, since it fills the object references that the other
 * methods read; until then they find no object and do nothing. The move comes before the test, so
 * a cloud that crosses a margin is destroyed in the same update.
 */
#include "episodes/effects/CloudMover.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void CloudMover<Episode>::RegisterType(const std::string& name) {
    auto type = engine::TypeRegistry::Component<CloudMover>(name)
                    .Field("MoveSpeed", &CloudMover::MoveSpeed)
                    .Field("MoveDirectionVector", &CloudMover::MoveDirectionVector)
                    .Field("LeftMargin", &CloudMover::LeftMargin)
                    .Field("Rightmargin", &CloudMover::Rightmargin)
                    .Field("UpMargin", &CloudMover::UpMargin)
                    .Field("DownMargin", &CloudMover::DownMargin);
    // Episode 2 registers no speed range, so RandomizeMoveSpeed keeps its default of false there.
    if constexpr (kHasParallax) {
        type.Field("RandomizeMoveSpeed", &CloudMover::RandomizeMoveSpeed)
            .Field("MinSpeed", &CloudMover::MinSpeed)
            .Field("MaxSpeed", &CloudMover::MaxSpeed);
    }
}

template <int Episode>
void CloudMover<Episode>::Start() {
    CustomInitialize();
}

template <int Episode>
void CloudMover<Episode>::CustomInitialize() {
    cloudObject = GetGameObject();
    myTransform = GetGameObject();
    if constexpr (kHasParallax) {
        myParalax2D = GetComponent<Parallax>();
    }
    MoveDirectionVector.z = 0.0f;
    // Only the x and y parts count: (3, 4) has length 5 and becomes (0.6, 0.8), so MoveSpeed alone
    // sets the pace. A length of 0.00001 or less gives the zero vector instead of a division by
    // almost nothing, and the cloud stays put.
    const float length = std::sqrt(MoveDirectionVector.x * MoveDirectionVector.x +
                                   MoveDirectionVector.y * MoveDirectionVector.y);
    MoveDirectionVector = length > 1e-5f ? MoveDirectionVector * (1.0f / length) : engine::Vector3{};
    if (kHasParallax && RandomizeMoveSpeed) {
        MoveSpeed = engine::Random::Range(MinSpeed, MaxSpeed);
    }
}

template <int Episode>
void CloudMover<Episode>::Update() {
    MoveCloud();
    CheckDestroyCloud();
}

template <int Episode>
void CloudMover<Episode>::MoveCloud() {
    engine::GameObject* object = myTransform.Get();
    if (object == nullptr) {
        return;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    _timeSinceSceneStart += dt;
    Parallax* layer = kHasParallax ? myParalax2D.Get() : nullptr;
    if (layer != nullptr) {
        layer->UpdateOffset();
        object->SetPosition(object->Position() + MoveDirectionVector * (_timeSinceSceneStart * MoveSpeed));
    } else {
        object->SetPosition(object->Position() + MoveDirectionVector * (dt * MoveSpeed));
    }
}

template <int Episode>
void CloudMover<Episode>::CheckDestroyCloud() {
    if (IsCloudOutOfBounds()) {
        if (engine::GameObject* cloud = cloudObject.Get()) {
            engine::Object::Destroy(cloud);
        }
    }
}

template <int Episode>
bool CloudMover<Episode>::IsCloudOutOfBounds() const {
    const engine::GameObject* object = myTransform.Get();
    // A missing object counts as inside, so nothing is destroyed.
    if (object == nullptr) {
        return false;
    }
    const engine::Vector3 at = object->Position();
    // Only the side ahead is tested, so a cloud may start beyond the margin behind it. With
    // direction (1, 0) and the default margins, x = -30 is inside and x = 21 is out. A zero
    // component takes the lower margin, so y below -16 also ends this cloud.
    const bool outInX = MoveDirectionVector.x > 0.0f ? at.x > Rightmargin : at.x < LeftMargin;
    return MoveDirectionVector.y > 0.0f ? (at.y > UpMargin || outInX) : (at.y < DownMargin || outInX);
}

// The header declares these three as extern, so their code has to be instantiated here.
template class CloudMover<2>;
template class CloudMover<3>;
template class CloudMover<4>;

}  // namespace episodes
