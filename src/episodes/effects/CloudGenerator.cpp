/*
 * Spawns clouds from templates at timed intervals. Update adds up frame time and, once the current
 * interval has passed, has SpawnNewCloud create a cloud, copy the generator's settings to its
 * mover, initialise it and attach it to the generator. The episode number selects the mover type,
 * whose kHasParallax constant decides at compile time whether a parallax layer can be added as
 * well.
 */
#include "episodes/effects/CloudGenerator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

namespace episodes {

template <int Episode>
void CloudGenerator<Episode>::RegisterType(const std::string& name) {
    auto type = engine::TypeRegistry::Component<CloudGenerator>(name)
                    .Field("SortingLayerName", &CloudGenerator::SortingLayerName)
                    .Field("SortingOrder", &CloudGenerator::SortingOrder)
                    .Field("PositionMaxUpOffset", &CloudGenerator::PositionMaxUpOffset)
                    .Field("PositionMaxDownOffset", &CloudGenerator::PositionMaxDownOffset)
                    .Field("MoveSpeed", &CloudGenerator::MoveSpeed)
                    .Field("RandomizeCloudSpeed", &CloudGenerator::RandomizeCloudSpeed)
                    .Field("MinMoveSpeed", &CloudGenerator::MinMoveSpeed)
                    .Field("MaxMoveSpeed", &CloudGenerator::MaxMoveSpeed)
                    .Field("MoveDirectionVector", &CloudGenerator::MoveDirectionVector)
                    .Field("LeftMargin", &CloudGenerator::LeftMargin)
                    .Field("Rightmargin", &CloudGenerator::Rightmargin)
                    .Field("UpMargin", &CloudGenerator::UpMargin)
                    .Field("DownMargin", &CloudGenerator::DownMargin)
                    .Field("RandomizeSpawnDelta", &CloudGenerator::RandomizeSpawnDelta)
                    .Field("RandomMinSeconds", &CloudGenerator::RandomMinSeconds)
                    .Field("RandomMaxSeconds", &CloudGenerator::RandomMaxSeconds)
                    .Field("CloudPrefabs", &CloudGenerator::CloudPrefabs)
                    .Operation("ResetDeltaTimer", &CloudGenerator::ResetDeltaTimer)
                    .Operation("GenerateNewDelta", &CloudGenerator::GenerateNewDelta);
    // The builder is kept in a variable so that these fields can be added only for episodes whose
    // mover supports parallax.
    if constexpr (Mover::kHasParallax) {
        type.Field("IsParalaxing", &CloudGenerator::IsParalaxing)
            .Field("Depth", &CloudGenerator::Depth)
            .Field("ParalaxOverX", &CloudGenerator::ParalaxOverX)
            .Field("ParalaxOverY", &CloudGenerator::ParalaxOverY);
    }
}

template <int Episode>
void CloudGenerator<Episode>::Start() {
    // Drawn even when RandomizeSpawnDelta is off; this first value then stays the interval until
    // the GenerateNewDelta operation is called.
    GenerateNewDelta();
}

template <int Episode>
void CloudGenerator<Episode>::GenerateNewDelta() {
    currentSpawnDelta = engine::Random::Range(RandomMinSeconds, RandomMaxSeconds);
}

template <int Episode>
void CloudGenerator<Episode>::Update() {
    spawnDeltaTimer += static_cast<float>(engine::Time::DeltaTime());
    if (currentSpawnDelta < spawnDeltaTimer) {
        SpawnNewCloud();
        // The overshoot is dropped, not carried over: with an interval of 2, a timer going from
        // 1.95 to 2.05 restarts at 0. The restart also follows a failed spawn, so the next try
        // waits a full interval.
        spawnDeltaTimer = 0.0f;
        if (RandomizeSpawnDelta) {
            GenerateNewDelta();
        }
    }
}

template <int Episode>
void CloudGenerator<Episode>::SpawnNewCloud() {
    if (CloudPrefabs.empty()) {
        // Reported once per generator; otherwise the message would come back at every interval.
        if (!reported_) {
            reported_ = true;
            effects::ReportUnusableList(Mover::kHasParallax ? "VTLCloudGenerator" : "CloudGenerator",
                                        "CloudPrefabs is empty", GetGameObject());
        }
        return;
    }
    // The last template is never drawn (the upper end is excluded), unless it is the only one.
    const int index = engine::Random::Range(0, static_cast<int>(CloudPrefabs.size()) - 1);
    // An empty entry in the list yields no cloud this time, and no message.
    const engine::Template* prefab = CloudPrefabs[static_cast<std::size_t>(index)].get();
    engine::GameObject* cloud = prefab != nullptr ? prefab->Instantiate() : nullptr;
    if (cloud == nullptr) {
        return;
    }
    Mover* mover = cloud->GetComponent<Mover>();
    if (mover == nullptr) {
        engine::Log::Error("A cloud template has no cloud mover on its root", GetGameObject());
        // The instance already exists in the scene, so it is removed rather than left behind
        // without its settings.
        engine::Object::Destroy(cloud);
        return;
    }
    // The mover's fields and the cloud's position are filled in first, so that CustomInitialize
    // runs with the final values.
    MapCloudData(*mover);
    mover->CustomInitialize();
    cloud->SetParent(GetGameObject(), true);
    if constexpr (Mover::kHasParallax) {
        if (IsParalaxing) {
            SetupParallax(*cloud->AddComponent<Parallax>());
        }
    }
}

template <int Episode>
engine::Vector3 CloudGenerator<Episode>::GetCloudPositionVector() const {
    const engine::Vector3 at = GetGameObject()->Position();
    // The lower offset is added, not subtracted, so it must be negative to reach below the
    // generator. At y 10 with offsets of -2 and 3, clouds appear between 8 and 13. Their z is 0
    // whatever the generator's own z is.
    return {at.x, at.y + engine::Random::Range(PositionMaxDownOffset, PositionMaxUpOffset), 0.0f};
}

template <int Episode>
void CloudGenerator<Episode>::MapCloudData(Mover& mover) {
    engine::GameObject& cloud = *mover.GetGameObject();
    cloud.SetPosition(GetCloudPositionVector());
    // Drawn once per cloud, so clouds from one generator can differ in speed.
    mover.MoveSpeed = RandomizeCloudSpeed ? engine::Random::Range(MinMoveSpeed, MaxMoveSpeed) : MoveSpeed;
    mover.MoveDirectionVector = MoveDirectionVector;
    mover.LeftMargin = LeftMargin;
    mover.Rightmargin = Rightmargin;
    mover.UpMargin = UpMargin;
    mover.DownMargin = DownMargin;
    // Only a sprite renderer on the cloud's root gets the layer and order; without one both
    // settings are skipped.
    if (auto* sprite = cloud.GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingLayerName = SortingLayerName;
        sprite->sortingOrder = SortingOrder;
    }
}

// The explicit instantiations below compile this for each listed episode, even where nothing calls
// it, so the parallax type and fields must exist in all of them.
template <int Episode>
void CloudGenerator<Episode>::SetupParallax(Parallax& layer) {
    layer.depth = Depth;
    layer.xScroll = ParalaxOverX;
    layer.yScroll = ParalaxOverY;
}

template class CloudGenerator<2>;
template class CloudGenerator<3>;
template class CloudGenerator<4>;

}  // namespace episodes
