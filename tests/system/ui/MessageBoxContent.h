#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/CoreTypes.h"
#include "engine/Object.h"
#include "engine/testing/TestWorld.h"
#include "input/InputTypes.h"
#include "ui/UIMessageDisplay.h"
#include "ui/UiTypes.h"

// The shipped message box in a test world: the demo's display template (with a gap of the test's choice)
// and a message data asset of the test's entries.
namespace message_box_test {

inline void WriteMessageBox(engine::testing::TestWorld& world, std::string_view entries, double gap = 0.0) {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterUiTypes();
    std::ifstream in(std::string(VANTRELL_SOURCE_DIR) + "/content/Resources/UI/MessageDisplay.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json display = nlohmann::json::parse(text.str());
    display["template"]["components"][0]["fields"]["_minTimeBetweenCloseAndDsplayMessage"] = gap;
    world.WriteContent("Resources/UI/MessageDisplay.json", display.dump());
    world.WriteContent(
        "Resources/MessageDataManager.json",
        std::string(R"({"type": "MessageDataManager", "fields": {)"
                    R"("_uiMessageDisplayTemplate": "UI/MessageDisplay", "_typeMessagePair": )") +
            std::string(entries) + "}}");
}

inline UIMessageDisplay* Display() {
    return engine::Object::FindObjectOfType<UIMessageDisplay>(true);
}

// Presses the box's yes or no button as the player would; false when it cannot be pressed.
inline bool Press(bool yes) {
    UIMessageDisplay* display = Display();
    engine::Button* button =
        display == nullptr ? nullptr : (yes ? display->_yesButton : display->_noButton).Get();
    return button != nullptr && button->Press();
}

}  // namespace message_box_test
