#pragma once

#include "engine/Component.h"

namespace VTL_Episode04 {

// An episode-4 scene component kept for its scenes' sake: it plays nothing.
class MoviePlayer : public engine::Component {
public:
    bool PlayWhenCreated = true;

    void PlayMovie() {}
};

}  // namespace VTL_Episode04
