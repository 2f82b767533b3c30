#pragma once

#include <string>

// Hands a developer save text to one episode's framework copy; the save loader holds the provider of
// the episode that runs.
class AbstractPerEpisodeLoadProvider {
public:
    virtual ~AbstractPerEpisodeLoadProvider() = default;

    bool CanLoad() { return InnerCanLoad(); }
    void Setup() { InnerSetup(); }
    void Unsetup() { InnerUnsetup(); }

    virtual bool InnerCanLoad() { return true; }
    virtual void InnerSetup() {}
    virtual void InnerUnsetup() {}
    virtual void LoadContent(const std::string& saveContent) = 0;
};
