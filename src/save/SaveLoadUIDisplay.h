#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class SpriteRenderer;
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
    engine::SpriteRenderer* _spriteRenderer = nullptr;
};
