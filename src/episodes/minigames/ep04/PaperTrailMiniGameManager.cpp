/*
 * Runs a jigsaw of document pieces. Awake claims the single instance, moves the pieces to random
 * markers and pairs each piece with its polygon collider. Update uses those pairs to turn a
 * physics hit under the pointer into a piece, which one button press picks up and the next puts
 * down. A change of input mode also lets go of the held piece. MiniGameSolved hides the pieces and
 * starts the closing action list.
 */
#include "episodes/minigames/ep04/PaperTrailMiniGameManager.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Physics2D.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeBuilder.h"
#include "episodes/ep04/FrameworkPointer.h"
#include "episodes/minigames/ep04/DocumentPieceHotspot.h"

void PaperTrailMiniGameManager::RegisterType() {
    using M = PaperTrailMiniGameManager;
    engine::TypeRegistry::Component<M>("PaperTrailMiniGameManager")
        .Field("FirstPieceSolvedCutscene", &M::FirstPieceSolvedCutscene)
        .Field("MiniGameSolvedCutscene", &M::MiniGameSolvedCutscene)
        .Field("SequentialAudioClipPlayer", &M::SequentialAudioClipPlayer)
        .Field("DocumentPieceHotspots", &M::DocumentPieceHotspots)
        .Field("DocumentPieceMarkers", &M::DocumentPieceMarkers)
        .Operation("MiniGameSolved", &M::MiniGameSolved);
}

PaperTrailMiniGameManager* PaperTrailMiniGameManager::Instance() {
    if (PaperTrailMiniGameManager* manager = _instance.Get()) {
        return manager;
    }
    // The scene search covers calls made before Awake has stored the instance. A failed search is
    // not remembered, so the next call searches and logs again.
    _instance = engine::Object::FindObjectOfType<PaperTrailMiniGameManager>();
    if (!_instance) {
        engine::Log::Error(
            "An instance of PaperTrailMiniGameManager is needed in the scene, but there is none!");
    }
    return _instance.Get();
}

void PaperTrailMiniGameManager::Awake() {
    // The comparison with this matters because Instance() may already have stored this object
    // before its Awake. A second manager leaves before it scatters or subscribes, so _inputModes
    // stays empty and OnDestroy has nothing to undo.
    if (PaperTrailMiniGameManager* existing = _instance.Get(); existing != nullptr && existing != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Scatter();
    for (const auto& piece : DocumentPieceHotspots) {
        if (piece) {
            // A piece without a polygon collider gets no entry here, so the gamepad cannot pick it
            // up.
            if (auto* collider = piece->GetGameObject()->GetComponent<engine::PolygonCollider2D>()) {
                _cachedDocumentColliders.emplace_back(collider, piece);
            }
        }
    }
    if (InputModeManager* modes = InputModeManager::Instance()) {
        // Kept so that OnDestroy unsubscribes from the very manager subscribed to here.
        _inputModes = modes;
        modes->SubscribeToInputModeChange(
            InputModeManager::Listener::Bind<&PaperTrailMiniGameManager::OnInputModeChanged>(this));
    }
}

void PaperTrailMiniGameManager::Scatter() {
    for (const auto& piece : DocumentPieceHotspots) {
        if (DocumentPieceMarkers.empty()) {
            engine::Log::Error(
                "PaperTrailMiniGameManager: the scene has fewer markers than the " +
                    engine::FormatInt(static_cast<std::int64_t>(DocumentPieceHotspots.size())) +
                    " pieces; the pieces left over stay where they are",
                GetGameObject());
            return;
        }
        // The index has to stay below the size, or the iterator made from it would be the end and
        // could not be read.
        const int index = engine::Random::Range(0, static_cast<int>(DocumentPieceMarkers.size()));
        const auto at = DocumentPieceMarkers.begin() + index;
        if (piece && *at) {
            piece->GetGameObject()->SetPosition((*at)->Position());
        }
        // Erasing the entry keeps two pieces from drawing the same one. With 8 markers and 6
        // pieces, 2 remain afterwards. An empty piece reference uses up a marker too.
        DocumentPieceMarkers.erase(at);
    }
}

void PaperTrailMiniGameManager::OnDestroy() {
    if (InputModeManager* modes = _inputModes.Get()) {
        modes->UnsubscribeFromInputModeChange(
            InputModeManager::Listener::Bind<&PaperTrailMiniGameManager::OnInputModeChanged>(this));
    }
}

DocumentPieceHotspot* PaperTrailMiniGameManager::PieceOf(const engine::Collider2D* collider) const {
    for (const auto& [cached, piece] : _cachedDocumentColliders) {
        if (cached.Get() == collider) {
            return piece.Get();
        }
    }
    return nullptr;
}

void PaperTrailMiniGameManager::Update() {
    const InputModeManager* modes = InputModeManager::Instance();
    auto* input = Qv_Episode04::FrameworkServiceLocator::PlayerInput();
    if (modes == nullptr || modes->CurrentInputMode() != InputModeManager::InputMode::Gamepad ||
        input == nullptr || !input->InputGetButtonDown("CursorInteract")) {
        return;
    }
    // Release is handled before the pointer is looked at, so a held piece can be dropped anywhere.
    // The return keeps the same press from picking it up again.
    if (DocumentPieceHotspot* selected = _currentSelectedPiece.Get()) {
        selected->HandleRelease();
        _currentSelectedPiece.Reset();
        return;
    }
    const auto pointer = VTL_Episode04::FrameworkPointerWorldPoint();
    if (!pointer) {
        return;
    }
    DocumentPieceHotspot* piece =
        PieceOf(engine::Physics2D::OverlapPoint({pointer->x, pointer->y}, _castMask));
    // A piece that already follows the cursor is neither pressed again nor taken as the selected
    // one.
    if (piece != nullptr && !piece->ShouldFollowCursor()) {
        piece->HandlePress();
        _currentSelectedPiece = piece;
    }
}

void PaperTrailMiniGameManager::OnInputModeChanged(InputModeManager::InputMode) {
    if (DocumentPieceHotspot* selected = _currentSelectedPiece.Get()) {
        selected->HandleRelease();
    }
    // Outside the test, so a reference to a piece that no longer exists is cleared too.
    _currentSelectedPiece.Reset();
}

void PaperTrailMiniGameManager::MiniGameSolved() {
    for (const auto& piece : DocumentPieceHotspots) {
        if (piece) {
            if (auto* picture = piece->GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
                // Only the sprite is switched off; the piece objects and their colliders remain.
                picture->SetEnabled(false);
            }
        }
    }
    if (auto* cutscene = MiniGameSolvedCutscene.Get()) {
        cutscene->Interact();
    }
}
