/*
 * Finds a menu label by menu name and element name when the step runs and replaces its text,
 * returning 0 whether or not a label was found.
 */
#include "framework_integration/ep01/ActionUpdateLabel.h"

#include "localization/ep01/Locale.h"

namespace Qv_Episode01 {

ActionUpdateLabel::ActionUpdateLabel() {
    category = 9;
    isDisplayed = true;
    title = "Update label content";
    description = "Changes label content.";
}

float ActionUpdateLabel::Run() {
    FrameworkPlayerMenus* menus = FrameworkServiceLocator::PlayerMenus();
    auto* label =
        menus != nullptr
            ? dynamic_cast<FrameworkMenuLabel*>(menus->GetElementWithName(MenuToChange, LabelToChange))
            : nullptr;
    // The cast also yields null for an element that is not a label.
    if (label == nullptr) {
        return 0.0f;
    }
    // NewLabel is a locale key for the room name label and literal text for the others.
    label->label = MenuToChange == kRoomNameMenu && LabelToChange == kRoomNameLabel
                       ? VTL_Episode01::Locale::Get(NewLabel)
                       : NewLabel;
    return 0.0f;
}

}  // namespace Qv_Episode01
