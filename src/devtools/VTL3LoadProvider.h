#pragma once

#include "devtools/AbstractPerEpisodeLoadProvider.h"

namespace VTL_123 {

// Episode 3's provider: loads through that episode's framework copy once its scene changer is idle.
class VTL3LoadProvider : public AbstractPerEpisodeLoadProvider {
public:
    bool InnerCanLoad() override;
    void LoadContent(const std::string& saveContent) override;
};

}  // namespace VTL_123
