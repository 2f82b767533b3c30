/*
 * Turns a held button into a skip request. StartTracking stores the call-back and empties the
 * ring, CustomUpdate then moves CurrentTime between 0 and TimeToWait once per frame, and
 * StopTracking ends it. The canvas stays hidden until the first press.
 */
#include "media/CinematicSkipManager.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"

void CinematicSkipManager::StartTracking(std::function<void()> callback) {
    IsTracking = true;
    _callback = std::move(callback);
    SetRootCanvasEnabled(false);
    CurrentTime = 0.0f;
    ShowFill();
}

void CinematicSkipManager::StopTracking() {
    IsTracking = false;
    SetRootCanvasEnabled(false);
}

void CinematicSkipManager::CustomUpdate() {
    if (!IsTracking) {
        return;
    }
    const auto delta = static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (engine::Input::GetButton("Submit") || engine::Input::GetMouseButton(0)) {
        SetRootCanvasEnabled(true);
        CurrentTime = std::min(CurrentTime + delta, TimeToWait);
        ShowFill();
        // With TimeToWait at 3, holding for 1.5 seconds fills half the ring, and releasing for 0.5
        // seconds at DecaySpeed 1 drains it to a third. The call-back has to end the tracking, or
        // a button still held runs it again in the next frame.
        if (CurrentTime >= TimeToWait && _callback) {
            // The call-back stops the cinematic, which ends the tracking; a copy outlives that.
            const std::function<void()> callback = _callback;
            callback();
        }
    } else if (CurrentTime > 0.0f && CurrentTime < TimeToWait) {
        CurrentTime = std::max(CurrentTime - delta * DecaySpeed, 0.0f);
        ShowFill();
    }
}

void CinematicSkipManager::SetRootCanvasEnabled(bool enabled) {
    if (engine::Canvas* canvas = RootCanvas.Get()) {
        canvas->SetEnabled(enabled);
    }
}

void CinematicSkipManager::ShowFill() {
    if (engine::Image* fill = RadialFillImage.Get()) {
        // A wait of zero shows a full ring instead of dividing by zero, and the first held frame
        // then completes the skip.
        fill->fillAmount = TimeToWait > 0.0f ? CurrentTime / TimeToWait : 1.0f;
    }
}
