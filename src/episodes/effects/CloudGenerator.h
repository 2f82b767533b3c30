#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Vector3.h"
#include "episodes/effects/CloudMover.h"
#include "episodes/effects/VTLParallax2D.h"

namespace episodes {

// Makes clouds from a list of templates at random intervals, with a random height and speed, and hands
// each its direction and margins. From episode 3 on (VTLCloudGenerator) a cloud can get a parallax
// layer; episode 2's CloudGenerator has none.
template <int Episode>
class CloudGenerator : public engine::Component {
public:
    using Mover = CloudMover<Episode>;
    using Parallax = typename Mover::Parallax;

    std::string SortingLayerName;
    int SortingOrder = 0;
    float PositionMaxUpOffset = 2.0f;
    float PositionMaxDownOffset = -2.0f;
    float MoveSpeed = 1.0f;
    bool RandomizeCloudSpeed = true;
    float MinMoveSpeed = 0.2f;
    float MaxMoveSpeed = 0.6f;
    engine::Vector3 MoveDirectionVector{1.0f, 0.0f, 0.0f};
    float LeftMargin = -1600.0f;
    float Rightmargin = 1600.0f;
    float UpMargin = 1000.0f;
    float DownMargin = -1000.0f;
    bool IsParalaxing = false;
    float Depth = 0.0f;
    bool ParalaxOverX = false;
    bool ParalaxOverY = false;
    bool RandomizeSpawnDelta = true;
    float RandomMinSeconds = 10.0f;
    float RandomMaxSeconds = 30.0f;
    std::vector<std::shared_ptr<engine::Template>> CloudPrefabs;
    float currentSpawnDelta = 0.0f;
    float spawnDeltaTimer = 0.0f;

    static void RegisterType(const std::string& name);

    void ResetDeltaTimer() { spawnDeltaTimer = 0.0f; }
    void GenerateNewDelta();
    void SpawnNewCloud();
    void MapCloudData(Mover& mover);
    engine::Vector3 GetCloudPositionVector() const;
    void SetupParallax(Parallax& layer);

protected:
    void Start() override;
    void Update() override;

private:
    bool reported_ = false;
};

extern template class CloudGenerator<2>;
extern template class CloudGenerator<3>;
extern template class CloudGenerator<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using CloudGenerator = episodes::CloudGenerator<2>;
}
namespace Qv_Episode03 {
using VTLCloudGenerator = episodes::CloudGenerator<3>;
}
namespace VTL_Episode04 {
using VTLCloudGenerator = episodes::CloudGenerator<4>;
}
