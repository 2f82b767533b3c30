#include "media/CinematicData.h"

#include "engine/TypeBuilder.h"

void CinematicData::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Asset<CinematicData>("CinematicData")
        .Field("MoviePath", &CinematicData::MoviePath)
        .Field("MovieDuration", &CinematicData::MovieDuration)
        .Field("IsSkippable", &CinematicData::IsSkippable)
        .Field("AudioVolume", &CinematicData::AudioVolume);
}
