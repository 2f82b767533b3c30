#pragma once

#include "devtools/AbstractPerEpisodeLoadProvider.h"

// Episode 4's provider: loads through that episode's framework copy once its scene changer is idle.
class VTL4LoadProvider : public AbstractPerEpisodeLoadProvider {
public:
    bool InnerCanLoad() override;
    void LoadContent(const std::string& saveContent) override;
};
