#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "media/CinematicData.h"

// Base of the per-platform movie players that the movie manager makes for each cinematic.
class AbstractMoviePlayer : public engine::Component {
public:
    // Prepares the movie and calls back once, when it can be played.
    virtual void Setup(const std::shared_ptr<CinematicData>& data, std::function<void()> callback) = 0;
    // Whether this player can play the movie.
    virtual bool IsMoviePathValid(const std::shared_ptr<CinematicData>& data) = 0;
    virtual void Play(const std::shared_ptr<CinematicData>& data) = 0;
    virtual void Stop() = 0;
    // Drops what the last cinematic left behind.
    virtual void Clear() = 0;
};
