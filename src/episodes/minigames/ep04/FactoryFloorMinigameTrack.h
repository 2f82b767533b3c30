#pragma once

#include <string>
#include <vector>

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace VTL_Episode04 {

class FactoryFloorMinigamePackage;

// One belt tile of the factory floor: it turns a package that enters it by the package's next
// switch (or by its fixed direction when jammed), runs its belt while the package is on it, and lies
// on a level given by its drawing order.
class FactoryFloorMinigameTrack : public engine::Component {
public:
    bool IsVertical = false;
    int MySortingOrder = 0;
    bool IsMovingAtStart = false;
    bool IsPlusByDefault = false;
    engine::Vector3 DefaultPackageDirectionVector;
    bool IsJammed = false;
    std::vector<engine::Ref<FactoryFloorMinigameTrack>> TransitionTracksFromLowerOrUpperLevel;
    engine::Ref<Qv_Episode04::FrameworkActionList> ActionList;

    static void RegisterType();

    bool IsTrackActive() const { return _isTrackActive; }
    bool IsPlus() const { return _isPlus; }
    // The direction the tile sends a package in now.
    engine::Vector3 Direction() const;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool AllowsTransitionFrom(const FactoryFloorMinigameTrack* track) const;
    void EnterPackage(FactoryFloorMinigamePackage& package);
    void RunBelt(bool plus);
    void StopBelt();
    void RefreshPictures();

    std::string _inactiveSprite;
    std::string _activeSpriteRight;
    std::string _activeSpriteLeft;
    float _inactiveTileAlpha = 0.0f;
    std::vector<engine::Ref<Qv_Episode04::FrameworkActionList>> _interactMinusList;
    std::vector<engine::Ref<Qv_Episode04::FrameworkActionList>> _interactPlusList;
    bool _isTrackActive = false;
    bool _isPlus = true;
};

}  // namespace VTL_Episode04
