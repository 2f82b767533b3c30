/*
 * Runs a subtitle track as a routine that wakes once per frame, advances a clock and compares it
 * with the current line's window. Play stores the track and starts the routine; Stop, or running
 * out of lines, hides the canvas, empties the label and lets go of the track. The canvas and label
 * may be absent, in which case the timing still runs.
 */
#include "media/SubtitlePlayer.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

void SubtitlePlayer::Play(std::shared_ptr<SubtitleData> data) {
    if (!data) {
        return;
    }
    SetText("");
    SetCanvasEnabled(true);
    // Must be set before the routine starts, since PlayLines takes its lines from here.
    PlayingData = std::move(data);
    _routine = StartRoutine(PlayLines());
}

void SubtitlePlayer::Stop() {
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
    }
    UnsetData();
}

engine::Routine SubtitlePlayer::PlayLines() {
    CurrentLineIndex = 0;
    CurrentTime = 0.0f;
    int lastState = -1;
    // The routine works on its own copy, so its references stay valid across waits even if the
    // track is changed or released meanwhile.
    const std::vector<SubtitleLineData> lines =
        PlayingData ? PlayingData->Lines : std::vector<SubtitleLineData>{};
    const int lineCount = static_cast<int>(lines.size());
    pausedTime = 0.0f;
    lastTime = 0.0f;
    while (true) {
        if (CurrentLineIndex >= lineCount) {
            UnsetData();
            co_return;
        }
        CurrentTime += static_cast<float>(UseUnscaledTime ? engine::Time::UnscaledDeltaTime()
                                                          : engine::Time::DeltaTime());
        const SubtitleLineData& line = lines[static_cast<std::size_t>(CurrentLineIndex)];
        const int state = line.GetStateForTime(CurrentTime);
        // Text and canvas are touched only on entering a window. After a line has ended lastState
        // is 1, so the next line counts as newly entered.
        if (state == 0 && lastState != 0) {
            SetText(line.Text);
            SetCanvasEnabled(true);
        } else if (state == 1) {
            ++CurrentLineIndex;
            SetCanvasEnabled(false);
        }
        lastState = state;
        lastTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
        co_await engine::NextFrame{};
        // Waits without adding to CurrentTime, so after the focus returns the track goes on from
        // where it stood.
        while (!IsApplicationFocused) {
            co_await engine::NextFrame{};
        }
    }
}

void SubtitlePlayer::UnsetData() {
    SetCanvasEnabled(false);
    SetText("");
    PlayingData.reset();
}

void SubtitlePlayer::SetCanvasEnabled(bool enabled) {
    if (engine::Canvas* canvas = SubtitleCanvas.Get()) {
        canvas->SetEnabled(enabled);
    }
}

void SubtitlePlayer::SetText(std::string text) {
    if (engine::Text* label = SubtitleTextAssign.Get()) {
        label->SetText(std::move(text));
    }
}

void SubtitlePlayer::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    SubtitleData::RegisterType();
    engine::TypeRegistry::Component<SubtitlePlayer>("SubtitlePlayer")
        .Field("SubtitleCanvas", &SubtitlePlayer::SubtitleCanvas)
        .Field("SubtitleTextAssign", &SubtitlePlayer::SubtitleTextAssign)
        .Field("UseUnscaledTime", &SubtitlePlayer::UseUnscaledTime)
        .Field("IsApplicationFocused", &SubtitlePlayer::IsApplicationFocused)
        .Operation("Play", &SubtitlePlayer::Play)
        .Operation("Stop", &SubtitlePlayer::Stop);
}
