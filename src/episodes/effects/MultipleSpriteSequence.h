#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector2.h"

// The first sprites of a list light up one after another and go out in reverse, a random number of
// them each sequence, for ever.
class MultipleSpriteSequence : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> SRList;
    engine::Vector2 MinMaxLightUpDuration{0.2f, 0.3f};
    int MinSample = 1;

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine Sequence();
    void SetAlpha(int index, float alpha);
};
