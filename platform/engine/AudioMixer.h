#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataAsset.h"

namespace engine {

// A named float of a mixer or snapshot, as authored.
struct MixerParameter {
    std::string name;
    float value = 0.0f;
};

// An audio mixer's exposed parameters (decibel values and the like) and its current snapshot;
// headless runs keep the state only.
class AudioMixer : public DataAsset {
public:
    std::vector<MixerParameter> parameters;  // exposed parameters and their starting values

    // False, with nothing changed, for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    const std::string& CurrentSnapshot() const { return snapshot_; }
    void SetCurrentSnapshot(std::string name) { snapshot_ = std::move(name); }

private:
    MixerParameter* Find(std::string_view name);

    std::string snapshot_;
};

}  // namespace engine
