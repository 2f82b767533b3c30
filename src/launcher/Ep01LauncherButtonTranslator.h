#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteState.h"

// Gives episode 1's launcher button the art of the current language, and swaps it when the shared
// options are saved with another language.
class Ep01LauncherButtonTranslator : public engine::Component {
public:
    struct ButtonTranslation {
        std::string SourceImage;
        engine::SpriteState TranslationSpriteState;
    };

    // Indexed by the universal language index.
    std::vector<ButtonTranslation> ButtonTranslations;

    void TranslateButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    engine::ListenerId _savedListener = 0;
};
