/*
 * Finds exposed parameters by exact name in a linear search, so the first of two equal names wins;
 * setting a value never adds a parameter.
 */
#include "engine/AudioMixer.h"

#include <algorithm>

namespace engine {

MixerParameter* AudioMixer::Find(std::string_view name) {
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const MixerParameter& p) { return p.name == name; });
    return it == parameters.end() ? nullptr : &*it;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    MixerParameter* p = Find(name);
    if (p == nullptr) {
        return false;
    }
    p->value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    // The cast lets a const method share Find; nothing is written through the pointer.
    const MixerParameter* p = const_cast<AudioMixer*>(this)->Find(name);
    if (p == nullptr) {
        return false;
    }
    value = p->value;
    return true;
}

}  // namespace engine
