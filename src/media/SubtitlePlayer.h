#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "media/SubtitleData.h"

// Plays one subtitle track on a canvas: from Play its own clock counts up frame by frame (in unscaled time
// by default, so it runs on while a cinematic holds the time scale at 0), each line shows while the clock
// is inside its window, and the canvas goes off after the last line. Scenes start and stop it; it follows
// neither a movie nor the language by itself.
class SubtitlePlayer : public engine::Component {
public:
    engine::Ref<engine::Canvas> SubtitleCanvas;
    engine::Ref<engine::Text> SubtitleTextAssign;
    bool UseUnscaledTime = true;
    std::shared_ptr<SubtitleData> PlayingData;
    int CurrentLineIndex = 0;
    float CurrentTime = 0.0f;
    float lastTime = 0.0f;
    float pausedTime = 0.0f;
    // While false the clock stands still.
    bool IsApplicationFocused = true;

    // Plays the track from its start; nothing without one. A running track is not stopped first.
    void Play(std::shared_ptr<SubtitleData> data);
    void Stop();

    static void RegisterType();

private:
    engine::Routine PlayLines();
    void UnsetData();
    void SetCanvasEnabled(bool enabled);
    void SetText(std::string text);

    engine::RoutineHandle _routine;
};
