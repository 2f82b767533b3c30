#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One save of the developer save loader's list: a click hands its save text and episode to the loader.
class DeveloperOptionGameSaveButton : public engine::Component {
public:
    engine::Ref<engine::Button> UIButton;
    engine::Ref<engine::Text> UIText;
    std::function<void(const std::string& saveContent, int episodeNumber)> OnClickCallback;
    std::string SaveContent;
    std::int32_t EpisodeNumber = -1;

    void OnButtonClicked();

protected:
    void Start() override;
};
