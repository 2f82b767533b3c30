/*
 * Carries a piece with the pointer and joins it to others on release. HandlePress begins the
 * carry, Update moves the piece, and HandleRelease ends the carry and hands over to
 * CheckNeighbours, which looks around each expected spot for the neighbour or for the group
 * holding it. A fit goes to Join, which reparents the other group, merges its neighbour list and
 * outlines into this piece, and reports the game solved when the merged list is empty. Start and
 * input mode changes run the same release path. The sorting counter and snap radius are shared by
 * all pieces.
 */
#include "episodes/minigames/ep04/DocumentPieceHotspot.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeBuilder.h"
#include "episodes/ep04/FrameworkPointer.h"
#include "episodes/minigames/ep04/PaperTrailMiniGameManager.h"

namespace {

using Locator = Qv_Episode04::FrameworkServiceLocator;
// The first join of all has happened.
constexpr int kFirstJoinVariable = 0;

// The z difference counts too, unlike in the flat overlap query, so pieces at different depths lie
// further apart here than they do on screen.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void SetCursorSystem(bool on) {
    if (auto* state = Locator::StateHandler()) {
        state->SetCursorSystem(on);
    }
}

}  // namespace

void DocumentPieceHotspot::RegisterType() {
    using N = NeighbourDocumentPiece;
    engine::TypeRegistry::Struct<N>("DocumentPieceHotspot.NeighbourDocumentPiece")
        .Field("DocumentPieceHotspot", &N::DocumentPieceHotspot)
        .Field("Offset", &N::Offset);
    engine::TypeRegistry::Component<DocumentPieceHotspot>("DocumentPieceHotspot")
        .Field("NeighbourDocumentPieces", &DocumentPieceHotspot::NeighbourDocumentPieces);
}

void DocumentPieceHotspot::Awake() {
    _transform = GetGameObject();
    _polygonCollider2D = GetGameObject()->GetComponent<engine::PolygonCollider2D>();
    _hotspot = GetGameObject()->GetComponent<Qv_Episode04::FrameworkHotspot>();
}

// The manager is remembered so that OnDestroy can take the listener off the same one. The closing
// HandleRelease puts cursor and hotspot into their idle state and also joins a neighbour that
// already lies in place.
void DocumentPieceHotspot::Start() {
    if (InputModeManager* modes = InputModeManager::Instance()) {
        _inputModes = modes;
        modes->SubscribeToInputModeChange(
            InputModeManager::Listener::Bind<&DocumentPieceHotspot::OnInputModeChanged>(this));
    }
    HandleRelease();
}

// The listener is bound to this piece, so it has to come off before the piece is gone.
void DocumentPieceHotspot::OnDestroy() {
    if (InputModeManager* modes = _inputModes.Get()) {
        modes->UnsubscribeFromInputModeChange(
            InputModeManager::Listener::Bind<&DocumentPieceHotspot::OnInputModeChanged>(this));
    }
}

// Changing the input mode while a piece is carried drops it where it is, with the usual neighbour
// check.
void DocumentPieceHotspot::OnInputModeChanged(InputModeManager::InputMode) {
    HandleRelease();
}

void DocumentPieceHotspot::HandlePress() {
    SetCursorSystem(false);
    _shouldFollowCursor = true;
    // The counter only grows, so the piece picked up last lies above those picked up before it.
    // The children get the same value, which lifts a joined group as one.
    _highestSortingOrder = _highestSortingOrder + 1;
    for (engine::SpriteRenderer* picture :
         GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        picture->sortingOrder = _highestSortingOrder;
    }
    if (auto* hotspot = _hotspot.Get()) {
        hotspot->TurnOff();
    }
    if (const auto pointer = VTL_Episode04::FrameworkPointerWorldPoint()) {
        mousePosition = {pointer->x, pointer->y, 0.0f};
    }
}

// The hotspot is turned on before CheckNeighbours because Join may turn it off again when the last
// neighbour is found. Clearing the offset makes the next carry measure a new one.
void DocumentPieceHotspot::HandleRelease() {
    SetCursorSystem(true);
    _shouldFollowCursor = false;
    if (auto* hotspot = _hotspot.Get()) {
        hotspot->TurnOn();
    }
    _clickOffset.reset();
    CheckNeighbours();
}

void DocumentPieceHotspot::Update() {
    if (!_shouldFollowCursor) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    const auto pointer = VTL_Episode04::FrameworkPointerWorldPoint(
        camera != nullptr ? camera->GetGameObject()->Position().z : 0.0f);
    // Without a pointer position the piece stays put but is still held, and it moves on once there
    // is a position again.
    if (!pointer) {
        return;
    }
    engine::GameObject* object = GetGameObject();
    const engine::Vector3 grab{pointer->x, pointer->y, 0.0f};
    // Taken on the first carried frame that has a pointer, so the piece keeps its distance from
    // the pointer instead of jumping to it. A piece at (3, 2) grabbed at (2.5, 2) gets the offset
    // (0.5, 0); with the pointer at (4, 1) it goes to (4.5, 1). The offset also holds the piece's
    // own z, which therefore stays unchanged.
    if (!_clickOffset) {
        _clickOffset = object->Position() - grab;
    }
    object->SetPosition(grab + *_clickOffset);
}

// Tells whether the entry's piece sits on the given object. An entry whose reference is empty
// matches nothing.
bool DocumentPieceHotspot::Names(const NeighbourDocumentPiece& entry,
                                 const engine::GameObject& object) const {
    const ::DocumentPieceHotspot* piece = entry.DocumentPieceHotspot.Get();
    return piece != nullptr && piece->GetGameObject() == &object;
}

// Makes at most one join per call: both branches return after Join, which has by then changed the
// list being walked.
void DocumentPieceHotspot::CheckNeighbours() {
    const engine::Vector3 position = GetGameObject()->Position();
    for (std::size_t n = 0; n < NeighbourDocumentPieces.size(); ++n) {
        // A copy, because Join erases from and appends to this vector, which would invalidate a
        // reference into it.
        const NeighbourDocumentPiece entry = NeighbourDocumentPieces[n];
        ::DocumentPieceHotspot* expected = entry.DocumentPieceHotspot.Get();
        if (expected == nullptr) {
            continue;
        }
        // The place where the neighbour's position would be if it fitted exactly.
        const engine::Vector3 fit = position + engine::Vector3{entry.Offset.x, entry.Offset.y, 0.0f};
        for (engine::Collider2D* hit :
             engine::Physics2D::OverlapCircleAll({fit.x, fit.y}, AllowedNeighbourOffset)) {
            auto* found = hit->GetGameObject()->GetComponent<::DocumentPieceHotspot>();
            if (found == nullptr) {
                continue;
            }
            if (found == expected) {
                // The circle may touch the edge of a collider whose piece is centred far away, so
                // the position itself is checked too. With a radius of 0.15, a piece off by (0.1,
                // 0.1) is about 0.141 away and snaps, while one off by (0.12, 0.1) is about 0.156
                // away and does not.
                if (Distance(fit, found->GetGameObject()->Position()) > AllowedNeighbourOffset) {
                    continue;
                }
                Join(*expected, entry.Offset);
                if (auto* manager = PaperTrailMiniGameManager::Instance()) {
                    if (auto* sounds = manager->SequentialAudioClipPlayer.Get()) {
                        sounds->PlayNextAudioClip();
                    }
                    auto* variables = Locator::LocalVariables();
                    // The flag is set even when no cutscene is assigned, so the cutscene is tried
                    // for one join only.
                    if (variables != nullptr && !variables->GetBooleanValue(kFirstJoinVariable)) {
                        if (auto* cutscene = manager->FirstPieceSolvedCutscene.Get()) {
                            cutscene->Interact();
                        }
                        variables->SetBooleanValue(kFirstJoinVariable, true);
                    }
                }
                return;
            }
            // The expected piece may already be part of a group, whose outlines sit on the root's
            // collider, so the hit is the root and the piece is searched among its children. If
            // the hit is this piece itself nothing matches, since Join erased the entries naming
            // its own group.
            engine::GameObject* group = found->GetGameObject();
            for (std::size_t c = 0; c < group->ChildCount(); ++c) {
                engine::GameObject* child = group->Child(c);
                if (child->GetComponent<::DocumentPieceHotspot>() == expected &&
                    Distance(child->Position(), fit) <= AllowedNeighbourOffset) {
                    const engine::Vector3 within = child->LocalPosition();
                    // Shifts the whole group so that the child, not the root, lands on the offset.
                    // With Offset (2, 0) and the child at (0.5, 1) in its group, the root goes to
                    // (1.5, -1), which puts the child at (2, 0).
                    Join(*found, entry.Offset - engine::Vector2{within.x, within.y});
                    if (auto* manager = PaperTrailMiniGameManager::Instance()) {
                        if (auto* sounds = manager->SequentialAudioClipPlayer.Get()) {
                            sounds->PlayNextAudioClip();
                        }
                    }
                    return;
                }
            }
        }
    }
}

void DocumentPieceHotspot::Join(DocumentPieceHotspot& absorbed, engine::Vector2 shift) {
    engine::GameObject* root = GetGameObject();
    engine::GameObject* group = absorbed.GetGameObject();
    group->SetParent(root, true);
    group->SetLocalPosition({shift.x, shift.y, 0.0f});

    const auto namesGroupOf = [this](const engine::GameObject& head) {
        return [this, &head](const NeighbourDocumentPiece& entry) {
            if (Names(entry, head)) {
                return true;
            }
            for (std::size_t c = 0; c < head.ChildCount(); ++c) {
                if (Names(entry, *head.Child(c))) {
                    return true;
                }
            }
            return false;
        };
    };
    // Both lists lose the entries that the join fulfils. This must come before the children are
    // moved, because the group's members are recognised by being direct children of its root.
    std::erase_if(NeighbourDocumentPieces, namesGroupOf(*group));
    std::erase_if(absorbed.NeighbourDocumentPieces, namesGroupOf(*root));
    for (NeighbourDocumentPiece& entry : absorbed.NeighbourDocumentPieces) {
        // Offsets were relative to the absorbed root and are now made relative to this one. If
        // that root sits at (1, 0) and expects a piece at (1, 0), this piece expects it at (2, 0).
        entry.Offset = entry.Offset + shift;
        NeighbourDocumentPieces.push_back(entry);
    }
    absorbed.NeighbourDocumentPieces.clear();
    // Both groups may have expected the same piece, so the first entry for it is kept and later
    // ones are erased.
    for (std::size_t i = 0; i < NeighbourDocumentPieces.size(); ++i) {
        const ::DocumentPieceHotspot* piece = NeighbourDocumentPieces[i].DocumentPieceHotspot.Get();
        const auto later = NeighbourDocumentPieces.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        NeighbourDocumentPieces.erase(std::remove_if(later, NeighbourDocumentPieces.end(),
                                                     [piece](const NeighbourDocumentPiece& e) {
                                                         return e.DocumentPieceHotspot.Get() == piece;
                                                     }),
                                      NeighbourDocumentPieces.end());
    }

    // The children are gathered first, since reparenting changes the child list being counted.
    // Moving them directly under the root keeps the group one level deep, which is as far as the
    // child searches in CheckNeighbours and in this method look.
    std::vector<engine::GameObject*> children;
    for (std::size_t c = 0; c < group->ChildCount(); ++c) {
        children.push_back(group->Child(c));
    }
    for (engine::GameObject* child : children) {
        child->SetParent(root, true);
    }

    engine::PolygonCollider2D* rootCollider = _polygonCollider2D.Get();
    engine::PolygonCollider2D* groupCollider = absorbed._polygonCollider2D.Get();
    if (rootCollider != nullptr && groupCollider != nullptr) {
        const engine::Vector3 at = group->LocalPosition();
        // Outline points are relative to their own object, so they are shifted by the group's
        // place under the root: with the group at (2, 0), a point (1, 0) becomes (3, 0). Each
        // outline is added as a new last path, leaving the root's existing ones alone.
        for (int p = 0; p < groupCollider->GetPathCount(); ++p) {
            std::vector<engine::Vector2> points = groupCollider->GetPath(p);
            for (engine::Vector2& point : points) {
                point = point + engine::Vector2{at.x, at.y};
            }
            rootCollider->SetPathCount(rootCollider->GetPathCount() + 1);
            rootCollider->SetPath(rootCollider->GetPathCount() - 1, std::move(points));
        }
        // The outlines now belong to the root, so the absorbed collider shrinks to a single point
        // at its origin.
        groupCollider->SetPathCount(1);
        groupCollider->SetPath(0, {engine::Vector2{0.0f, 0.0f}});
    }
    if (auto* hotspot = absorbed._hotspot.Get()) {
        hotspot->TurnOff();
    }
    // An empty list means that no neighbour is left to find. Two pieces that name just each other
    // reach this with their first join, as both entries are erased above.
    if (NeighbourDocumentPieces.empty()) {
        if (auto* hotspot = _hotspot.Get()) {
            hotspot->TurnOff();
        }
        if (auto* manager = PaperTrailMiniGameManager::Instance()) {
            manager->MiniGameSolved();
        }
    }
}
