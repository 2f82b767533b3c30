/*
 * Steers a package over belt tiles by trigger events. On entry a tile compares the package's
 * drawing order with its own level, takes a direction from the package's sequence, starts its belt
 * and hands the package its position, direction and new drawing order; on exit the belt stops. The
 * flags _isTrackActive and _isPlus are the state behind both the direction and the pictures, so
 * they are set before either is worked out. The sprites and idle alpha are copied in Start from a
 * component on the parent.
 */
#include "episodes/minigames/ep04/FactoryFloorMinigameTrack.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeBuilder.h"
#include "episodes/materials/MaterialPanner.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackage.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameShared.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameSortingOrderAdjuster.h"

namespace VTL_Episode04 {

void FactoryFloorMinigameTrack::RegisterType() {
    using T = FactoryFloorMinigameTrack;
    engine::TypeRegistry::Component<T>("VTL_Episode04.FactoryFloorMinigameTrack")
        .Field("IsVertical", &T::IsVertical)
        .Field("MySortingOrder", &T::MySortingOrder)
        .Field("IsMovingAtStart", &T::IsMovingAtStart)
        .Field("IsPlusByDefault", &T::IsPlusByDefault)
        .Field("DefaultPackageDirectionVector", &T::DefaultPackageDirectionVector)
        .Field("IsJammed", &T::IsJammed)
        .Field("TransitionTracksFromLowerOrUpperLevel", &T::TransitionTracksFromLowerOrUpperLevel)
        .Field("ActionList", &T::ActionList);
}

void FactoryFloorMinigameTrack::Start() {
    if (engine::GameObject* parent = GetGameObject()->Parent()) {
        if (const auto* shared = parent->GetComponent<FactoryFloorMinigameShared>()) {
            // These are copies taken once, so later changes to the shared component do not reach
            // this tile. Without a parent or shared component the fields keep their defaults, and
            // an idle tile is drawn with alpha 0.
            _inactiveSprite = shared->InactiveSprite;
            _activeSpriteRight = shared->ActiveSpriteRight;
            _activeSpriteLeft = shared->ActiveSpriteLeft;
            _inactiveTileAlpha = shared->InactiveTileAlpha;
            _interactMinusList = shared->InteractMinusList;
            _interactPlusList = shared->InteractPlusList;
        }
    }
    for (engine::SpriteRenderer* picture :
         GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        picture->sortingOrder = MySortingOrder;
    }
    if (IsMovingAtStart) {
        RunBelt(IsPlusByDefault);
        // Both flags must be set before RefreshPictures below, which picks the sprite from them.
        _isPlus = IsPlusByDefault;
        _isTrackActive = true;
    } else {
        StopBelt();
        _isTrackActive = false;
    }
    RefreshPictures();
}

engine::Vector3 FactoryFloorMinigameTrack::Direction() const {
    // A jammed tile ignores the switch and IsVertical and returns the configured vector as it is,
    // without normalising it.
    if (IsJammed) {
        return DefaultPackageDirectionVector;
    }
    const float sign = _isPlus ? 1.0f : -1.0f;
    // A vertical tile with _isPlus false gives (0, -1, 0), a horizontal one (-1, 0, 0).
    return IsVertical ? engine::Vector3{0.0f, sign, 0.0f} : engine::Vector3{sign, 0.0f, 0.0f};
}

bool FactoryFloorMinigameTrack::AllowsTransitionFrom(const FactoryFloorMinigameTrack* track) const {
    // The null test comes first because a listed reference that resolves to null would otherwise
    // match a package without a current tile. Only this tile's list is read, so passage both ways
    // needs an entry on each of the two tiles.
    return track != nullptr && std::any_of(TransitionTracksFromLowerOrUpperLevel.begin(),
                                           TransitionTracksFromLowerOrUpperLevel.end(),
                                           [track](const engine::Ref<FactoryFloorMinigameTrack>& listed) {
                                               return listed.Get() == track;
                                           });
}

void FactoryFloorMinigameTrack::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* entering = other.GetGameObject();
    if (auto* package = entering->GetComponent<FactoryFloorMinigamePackage>()) {
        const engine::SpriteRenderer* picture = package->Picture();
        // EnterPackage hands out MySortingOrder + 1, so a package drawn at 3 belongs to level 2. A
        // tile of level 4 expects 5 and lets that package in only if it lists the tile the package
        // comes from. A package without a picture counts as being on the same level.
        const bool otherLevel = picture != nullptr && picture->sortingOrder != MySortingOrder + 1;
        if (!otherLevel || AllowsTransitionFrom(package->MyCurrentTrack.Get())) {
            EnterPackage(*package);
        }
    }
    if (auto* adjuster = entering->GetComponent<FactoryFloorMinigameSortingOrderAdjuster>()) {
        const auto* owner = entering->GetComponentInParent<FactoryFloorMinigamePackage>();
        if (owner != nullptr && AllowsTransitionFrom(owner->MyCurrentTrack.Get())) {
            adjuster->SetSortinOrder(MySortingOrder + 1);
        }
    }
}

void FactoryFloorMinigameTrack::EnterPackage(FactoryFloorMinigamePackage& package) {
    const int index = package.MyCurrentSequenceIndex;
    // The test runs before any state changes, so a refused package leaves the belt, the flags and
    // its own current tile as they were.
    if (index < 0 || index >= static_cast<int>(package.PackageSequenceWorkingCopy.size())) {
        engine::Log::Error("FactoryFloorMinigameTrack: the package has no switch " +
                               engine::FormatInt(index) + " to use (it was not started)",
                           GetGameObject());
        return;
    }
    _isTrackActive = true;
    // The value 1 means plus and any other value means minus. The index is only read here, not
    // advanced.
    _isPlus = package.PackageSequenceWorkingCopy[static_cast<std::size_t>(index)] == 1;
    if (!IsJammed) {
        RunBelt(_isPlus);
    }
    package.StartTransitionAndUpdateMoveDirection(GetGameObject()->Position(), Direction(),
                                                  MySortingOrder + 1);
    package.MyCurrentTrack = this;
    RefreshPictures();
}

void FactoryFloorMinigameTrack::OnTriggerExit2D(engine::Collider2D&) {
    // Jammed tiles are skipped, so one that a package has entered stays active and keeps its
    // active look.
    if (!IsJammed && _isTrackActive) {
        StopBelt();
        _isTrackActive = false;
        RefreshPictures();
    }
}

// The panning direction has the opposite sign to the tile's: plus pans with x = -1, minus with x =
// 1. Vertical tiles pan along x as well.
void FactoryFloorMinigameTrack::RunBelt(bool plus) {
    for (MaterialPanner* panner : GetGameObject()->GetComponentsInChildren<MaterialPanner>(true)) {
        panner->Direction = plus ? engine::Vector2{-1.0f, 0.0f} : engine::Vector2{1.0f, 0.0f};
        panner->Speed = 1.0f;
    }
}

void FactoryFloorMinigameTrack::StopBelt() {
    for (MaterialPanner* panner : GetGameObject()->GetComponentsInChildren<MaterialPanner>(true)) {
        panner->Speed = 0.0f;
    }
}

void FactoryFloorMinigameTrack::RefreshPictures() {
    std::string sprite = _inactiveSprite;
    engine::Color color{1.0f, 1.0f, 1.0f, _inactiveTileAlpha};
    if (_isTrackActive) {
        const engine::Vector3 direction = Direction();
        color.a = 1.0f;
        // Exact comparison works because Direction builds its vectors from 1 and -1. Up shares the
        // right sprite and down the left one. A jammed tile whose vector has neither value, such
        // as (0.5, 0, 0), shows the inactive sprite at full alpha.
        if (direction.x == 1.0f || direction.y == 1.0f) {
            sprite = _activeSpriteRight;
        } else if (direction.x == -1.0f || direction.y == -1.0f) {
            sprite = _activeSpriteLeft;
        }
    }
    for (engine::SpriteRenderer* picture :
         GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        picture->sprite = sprite;
        picture->color = color;
    }
}

}  // namespace VTL_Episode04
