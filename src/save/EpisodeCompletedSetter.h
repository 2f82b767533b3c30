#pragma once

#include "engine/Component.h"

// Placed in the scenes that end an episode: marks that episode completed in the key store.
class EpisodeCompletedSetter : public engine::Component {
public:
    int Episode = 0;

protected:
    void Awake() override;
};
