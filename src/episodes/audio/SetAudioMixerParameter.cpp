/*
 * Copies the compressor threshold from the build settings into a named mixer parameter and logs
 * the outcome. Start only decides whether the current platform is listed; SetParameter does the
 * work and fetches the settings itself, as it can also be called directly.
 */
#include "episodes/audio/SetAudioMixerParameter.h"

#include <algorithm>

#include "core/BuildSettings.h"
#include "core/TextForm.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/TypeBuilder.h"

void SetAudioMixerParameter::RegisterType() {
    engine::TypeRegistry::Component<SetAudioMixerParameter>("SetAudioMixerParameter")
        .Field("Mixer", &SetAudioMixerParameter::Mixer)
        .Field("ParameterName", &SetAudioMixerParameter::ParameterName)
        .Operation("SetParameter", &SetAudioMixerParameter::SetParameter);
}

void SetAudioMixerParameter::Start() {
    const auto* settings = Tarnwick::Data::BuildSettings::Instance();
    // Without build settings the mixer keeps its own value.
    if (settings == nullptr) {
        return;
    }
    const auto& platforms = settings->CompressorPlatforms;
    if (std::find(platforms.begin(), platforms.end(), engine::Application::Platform()) != platforms.end()) {
        SetParameter();
    }
}

void SetAudioMixerParameter::SetParameter() {
    const auto* settings = Tarnwick::Data::BuildSettings::Instance();
    if (settings == nullptr) {
        return;
    }
    const float threshold = settings->CompressorTreshold;
    // The null test comes first, so a missing mixer is logged as a failure instead of being
    // dereferenced.
    const bool success = Mixer != nullptr && Mixer->SetFloat(ParameterName, threshold);
    engine::Log::Info("Setting " + ParameterName + " value on Mixer on " + engine::FormatShortest(threshold) +
                      " sucess = " + TextForm::Of(success));
}
