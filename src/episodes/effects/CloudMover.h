#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "episodes/effects/VTLParallax2D.h"

namespace episodes {

// Carries a cloud along its direction and destroys it past the margins ahead of it. From episode 3 on
// (VTLCloudMover) it can draw its own speed and follow a parallax layer on its object; episode 2's
// CloudMover has neither.
template <int Episode>
class CloudMover : public engine::Component {
public:
    static constexpr bool kHasParallax = Episode >= 3;
    using Parallax = VTLParallax2D<Episode == 2 ? 3 : Episode>;

    float MoveSpeed = 1.0f;
    bool RandomizeMoveSpeed = false;
    float MinSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    engine::Vector3 MoveDirectionVector{1.0f, 0.0f, 0.0f};
    float LeftMargin = -20.0f;
    float Rightmargin = 20.0f;
    float UpMargin = 16.0f;
    float DownMargin = -16.0f;
    engine::Ref<engine::GameObject> cloudObject;
    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<Parallax> myParalax2D;
    float _timeSinceSceneStart = 0.0f;

    static void RegisterType(const std::string& name);

    void CustomInitialize();
    void MoveCloud();
    void CheckDestroyCloud();
    bool IsCloudOutOfBounds() const;

protected:
    void Start() override;
    void Update() override;
};

extern template class CloudMover<2>;
extern template class CloudMover<3>;
extern template class CloudMover<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using CloudMover = episodes::CloudMover<2>;
}
namespace Qv_Episode03 {
using VTLCloudMover = episodes::CloudMover<3>;
}
namespace VTL_Episode04 {
using VTLCloudMover = episodes::CloudMover<4>;
}
