#include "devtools/FPSDisplayBase.h"

#include "devtools/DeveloperScreenLabel.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"

void FPSDisplayBase::Update() {
    const double frameTime = unscaled_ ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    deltaTime += (static_cast<float>(frameTime) - deltaTime) * 0.1f;
}

std::string FPSDisplayBase::LabelText() const {
    const double milliseconds = static_cast<double>(deltaTime) * 1000.0;
    // A frame time smoothed down to nothing (a pause from the start) has no finite rate.
    const std::string fps =
        deltaTime > 0.0f ? engine::FormatFixed(1.0 / deltaTime, 0) : std::string("\u221e");
    return engine::FormatFixed(milliseconds, 1) + " ms (" + fps + " fps)";
}

void FPSDisplayBase::OnGUI() {
    DeveloperScreenLabel::Draw(LabelText());
}
