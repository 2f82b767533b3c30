#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Qv_Episode03 {

// Applies the seven story flags of episodes 1 and 2 to episode 3's framework: global booleans, the
// diner variable and the red cloth and sword items.
class Episode02DataLoader : public engine::Component {
public:
    // The outcomes as the loader holds them.
    struct EpisodeData {
        bool IsRididuDead = true;
        bool WasRedClothPickedUp = true;
        bool WasLVL6SwordPickedUp = false;
        bool DidBurnDownDiner = true;
        bool DidSnitchOnRoviz = false;
        bool DidSnitchOnMugshots = false;
        bool DidVuvShootKing = false;
        std::int32_t CurrentChapter = 4;
        bool DidTalkToTigren = true;
    };

    EpisodeData DefaultEpisodeData;
    EpisodeData _currentEpisodeData;

    static void RegisterType();

    void UpdateFrameworkEpisodeData();
    void SetDefaultEpisodeData();
    // The record that loads fill: the component's own, or the default one once that was made current.
    const EpisodeData& CurrentEpisodeData() const { return *current_; }

private:
    EpisodeData* current_ = &_currentEpisodeData;
};

}  // namespace Qv_Episode03
