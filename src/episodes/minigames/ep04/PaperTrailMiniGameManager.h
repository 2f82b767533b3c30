#pragma once

#include <utility>
#include <vector>

#include "adventure/Episode04.h"
#include "engine/ClassState.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "episodes/audio/SequentialAudioClipPlayer.h"
#include "input/InputModeManager.h"

class DocumentPieceHotspot;

// The paper-trail jigsaw of its scene: scatters the pieces over the markers when it is created,
// carries pieces by gamepad, and ends the jigsaw once one group holds them all.
class PaperTrailMiniGameManager : public engine::Component {
public:
    engine::Ref<Qv_Episode04::FrameworkActionList> FirstPieceSolvedCutscene;
    engine::Ref<Qv_Episode04::FrameworkActionList> MiniGameSolvedCutscene;
    engine::Ref<::SequentialAudioClipPlayer> SequentialAudioClipPlayer;
    std::vector<engine::Ref<DocumentPieceHotspot>> DocumentPieceHotspots;
    std::vector<engine::Ref<engine::GameObject>> DocumentPieceMarkers;

    static void RegisterType();

    // The scene's manager; an error is logged when there is none.
    static PaperTrailMiniGameManager* Instance();

    void MiniGameSolved();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Scatter();
    void OnInputModeChanged(InputModeManager::InputMode mode);
    DocumentPieceHotspot* PieceOf(const engine::Collider2D* collider) const;

    static inline engine::ClassState<engine::Ref<PaperTrailMiniGameManager>> _instance;

    int _castMask = 1 << 0;
    std::vector<std::pair<engine::Ref<engine::Collider2D>, engine::Ref<DocumentPieceHotspot>>>
        _cachedDocumentColliders;
    engine::Ref<DocumentPieceHotspot> _currentSelectedPiece;
    engine::Ref<InputModeManager> _inputModes;
};
