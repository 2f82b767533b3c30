#pragma once

#include <optional>
#include <vector>

#include "adventure/Episode04.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "input/InputModeManager.h"

// One piece of the torn document of the paper-trail jigsaw. The player carries a piece by the
// pointer; released close to where an expected neighbour would fit, the two snap together and move
// as one group from then on: a root piece with the others as its direct children, the root's
// collider holding every outline of the group.
class DocumentPieceHotspot : public engine::Component {
public:
    // An expected neighbour and where its position lies relative to this piece's when they fit.
    struct NeighbourDocumentPiece {
        engine::Ref<::DocumentPieceHotspot> DocumentPieceHotspot;
        engine::Vector2 Offset;
    };

    // The snap radius, in world units, of every piece.
    static inline engine::ClassState<float> AllowedNeighbourOffset{0.15f};

    std::vector<NeighbourDocumentPiece> NeighbourDocumentPieces;
    engine::Vector3 mousePosition;

    static void RegisterType();

    bool ShouldFollowCursor() const { return _shouldFollowCursor; }
    // The pick-up counter shared by all pieces for the whole run.
    static int HighestSortingOrder() { return _highestSortingOrder; }

    // Pick up and drop: the pointer's press and release on the piece, or the gamepad's through the
    // manager.
    void HandlePress();
    void HandleRelease();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnMouseDown() override { HandlePress(); }
    void OnMouseUp() override { HandleRelease(); }

private:
    void CheckNeighbours();
    // This piece absorbs the group of absorbed (a root), its local position becoming shift.
    void Join(DocumentPieceHotspot& absorbed, engine::Vector2 shift);
    void OnInputModeChanged(InputModeManager::InputMode mode);
    bool Names(const NeighbourDocumentPiece& entry, const engine::GameObject& object) const;

    static inline engine::ClassState<int> _highestSortingOrder{0};

    engine::Ref<engine::GameObject> _transform;
    engine::Ref<engine::PolygonCollider2D> _polygonCollider2D;
    engine::Ref<Qv_Episode04::FrameworkHotspot> _hotspot;
    bool _shouldFollowCursor = false;
    std::optional<engine::Vector3> _clickOffset;
    engine::Ref<InputModeManager> _inputModes;
};
