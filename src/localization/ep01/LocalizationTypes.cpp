/*
 * Makes the episode's locale components known to the type registry under names that carry their
 * namespace. Fields are listed by name with a member pointer, and operations by name with a
 * method.
 */
#include "localization/ep01/LocalizationTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/ep01/Locale.h"
#include "localization/ep01/LocalizationObjectEnable.h"
#include "localization/ep01/LocalizationRoomNameLabelUpdate.h"
#include "localization/ep01/LocalizationUIGraphicsAssign.h"
#include "localization/ep01/LocalizationUITextAssign.h"

namespace VTL_Episode01 {

// The registered names are strings of their own, so renaming a C++ member leaves them as they are,
// and a new member stays unknown to the registry until it is added here.
void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    // Only the two resource paths are registered. The language list, the current index and the
    // loaded tables are not; they come from the defaults in the class and from Awake and Start.
    TypeRegistry::Component<Locale>("VTL_Episode01.Locale")
        .Field("Location", &Locale::Location)
        .Field("FileListLocationWOExt", &Locale::FileListLocationWOExt);
    TypeRegistry::Component<LocalizationUITextAssign>("VTL_Episode01.LocalizationUITextAssign")
        .Field("UIText", &LocalizationUITextAssign::UIText)
        .Field("Name", &LocalizationUITextAssign::Name);
    // The element type of SpriteDataPerLanguage, registered as a struct because it is plain data
    // and no component.
    TypeRegistry::Struct<LocalizationButtonData>("VTL_Episode01.LocalizationButtonData")
        .Field("Sprite", &LocalizationButtonData::Sprite)
        .Field("SpriteState", &LocalizationButtonData::SpriteState);
    using Graphics = LocalizationUIGraphicsAssign;
    // RevertInteractable is the one operation here; the click itself is wired in the component's
    // Awake and needs no entry.
    TypeRegistry::Component<Graphics>("VTL_Episode01.LocalizationUIGraphicsAssign")
        .Field("UIButton", &Graphics::UIButton)
        .Field("UIImage", &Graphics::UIImage)
        .Field("ActionListOnButtonClick", &Graphics::ActionListOnButtonClick)
        .Field("DisableButtonInteractableOnClick", &Graphics::DisableButtonInteractableOnClick)
        .Field("ButtonsToDisable", &Graphics::ButtonsToDisable)
        .Field("OnClickDisableGraphics", &Graphics::OnClickDisableGraphics)
        .Field("OnClickEnableGraphics", &Graphics::OnClickEnableGraphics)
        .Field("ExtraLocalizedImage", &Graphics::ExtraLocalizedImage)
        .Field("SpriteDataPerLanguage", &Graphics::SpriteDataPerLanguage)
        .Operation("RevertInteractable", &Graphics::RevertInteractable);
    TypeRegistry::Component<LocalizationObjectEnable>("VTL_Episode01.LocalizationObjectEnable")
        .Field("Objects", &LocalizationObjectEnable::Objects);
    using RoomName = LocalizationRoomNameLabelUpdate;
    TypeRegistry::Component<RoomName>("VTL_Episode01.LocalizationRoomNameLabelUpdate")
        .Field("Key", &RoomName::Key)
        .Field("MenuName", &RoomName::MenuName)
        .Field("ElementName", &RoomName::ElementName);
}

}  // namespace VTL_Episode01
