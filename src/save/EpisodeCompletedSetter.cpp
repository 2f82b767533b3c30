#include "save/EpisodeCompletedSetter.h"

#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"
#include "save/CustomPrefs.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Component<EpisodeCompletedSetter>("EpisodeCompletedSetter")
        .Field("Episode", &EpisodeCompletedSetter::Episode);
    return true;
}();
}  // namespace

void EpisodeCompletedSetter::Awake() {
    (void)registered;
    CustomPrefs::SetEpisodeCompleted(Episode);
}
