/*
 * Rewrites the label of a framework menu element when the locale raises its language event. Start
 * only subscribes and writes nothing, so the label keeps its text until the first event after
 * that. OnDestroy undoes the subscription.
 */
#include "localization/ep01/LocalizationRoomNameLabelUpdate.h"

#include "adventure/Episode01.h"
#include "localization/ep01/Locale.h"

namespace VTL_Episode01 {

namespace {

using Listener = Brindlemark::SafeEventListener<LanguageData>;

}  // namespace

void LocalizationRoomNameLabelUpdate::Start() {
    Locale::Instance().OnLanguageChanged.AddListener(
        Listener::Bind<&LocalizationRoomNameLabelUpdate::OnLanguageChanged>(this));
    _subscribed = true;
}

void LocalizationRoomNameLabelUpdate::OnDestroy() {
    // The locale may outlive this object; its event must not call a component that is gone.
    if (Locale* locale = Locale::RawInstance(); locale != nullptr && _subscribed) {
        locale->OnLanguageChanged.RemoveListener(
            Listener::Bind<&LocalizationRoomNameLabelUpdate::OnLanguageChanged>(this));
    }
}

void LocalizationRoomNameLabelUpdate::OnLanguageChanged(LanguageData) {
    auto* menus = Qv_Episode01::FrameworkServiceLocator::PlayerMenus();
    auto* menu = menus != nullptr ? menus->GetMenuWithName(MenuName) : nullptr;
    auto* element = menu != nullptr ? menu->GetElementWithName(ElementName) : nullptr;
    // A missing menu system, menu or element arrives here as null, and dynamic_cast turns null or
    // an element of another type into null, so the label is left alone.
    if (auto* label = dynamic_cast<Qv_Episode01::FrameworkMenuLabel*>(element)) {
        label->label = Locale::Get(Key);
    }
}

}  // namespace VTL_Episode01
