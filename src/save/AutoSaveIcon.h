#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

// Fades an autosave icon in and out when scene events ask for it.
class AutoSaveIcon : public engine::Component {
public:
    float FadeTime = 0.25f;
    float DisplayTime = 1.0f;

    void DisplayIcon();
    void HideIcon();

protected:
    void Awake() override;

private:
    void FadeTo(float alpha);
    engine::Routine Fade(float from, float to);

    engine::Image* _spriteRenderer = nullptr;
    engine::RoutineHandle _fade;
};
