/*
 * Marks the component's episode completed as soon as it awakes.
 */
#include "save/EpisodeCompletedSetter.h"

#include "save/CustomPrefs.h"

void EpisodeCompletedSetter::Awake() {
    CustomPrefs::SetEpisodeCompleted(Episode);
}
