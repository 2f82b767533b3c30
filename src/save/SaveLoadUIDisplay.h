#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

// The saving indicator of the keyed save manager: a sprite that blinks while records are written and is
// released a set time after the last write ended.
class SaveLoadUIDisplay : public engine::Component {
public:
    void Initialize();

    void OnSaveStartedReportListener(std::string key);
    void OnSaveEndedReportListener();

    engine::EventList<> OnStartSave;
    engine::EventList<> OnEndSave;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Blink(bool fadeOut);

    float _showingTimeTotal = 2.0f;
    float _showingTimeRemaining = 0.0f;
    bool _isInitialized = false;
    // The indicator's sprite; the engine draws sprites of the interface as images.
    engine::Image* _spriteRenderer = nullptr;
};
