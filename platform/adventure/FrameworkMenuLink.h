#pragma once

#include <string>
#include <vector>

#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkMenuSavesList.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace adventure {

// The scene's side of one of the copy's menus, whose own object the player menus show (its linkedUiID):
// the scene's controls turn the menu on and off through it, a linked element's object is shown while the
// element is visible, and a saves list shows a label a slot, gathered each time the menu comes on. The
// menu is found by name each time, as the player references can swap the copy's menu asset.
template <class E>
class FrameworkMenuLink : public engine::Component {
public:
    struct ElementLink {
        std::string element;
        engine::Ref<engine::GameObject> uiObject;
        // A saves list: the texts of its slots, the first one showing save slot 1.
        std::vector<engine::Ref<engine::Text>> uiSlots;
    };

    std::string menuName;
    std::vector<ElementLink> elements;

    void TurnOn() {
        if (FrameworkMenu<E>* menu = Menu()) {
            menu->TurnOn();
        }
        Show();
    }
    void TurnOff() {
        if (FrameworkMenu<E>* menu = Menu()) {
            menu->TurnOff();
        }
        Show();
    }

protected:
    void LateUpdate() override { Show(); }

private:
    FrameworkMenu<E>* Menu() const {
        auto* menus = FrameworkServiceLocator<E>::PlayerMenus();
        return menus != nullptr ? menus->GetMenuWithName(menuName) : nullptr;
    }

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
        if (engine::GameObject* shown = object.Get(); shown != nullptr && shown->ActiveSelf() != active) {
            shown->SetActive(active);
        }
    }

    void Show() {
        FrameworkMenu<E>* menu = Menu();
        const bool on = menu != nullptr && menu->IsEnabled();
        const bool opened = on && !shown_;
        shown_ = on;
        if (!on) {
            return;
        }
        for (const ElementLink& link : elements) {
            FrameworkMenuElement<E>* element = menu->GetElementWithName(link.element);
            if (element == nullptr) {
                continue;
            }
            SetActive(link.uiObject, element->isVisible);
            auto* list = dynamic_cast<FrameworkMenuSavesList<E>*>(element);
            if (opened && list != nullptr) {
                list->Refresh(link.uiSlots.size());
                for (std::size_t i = 0; i < link.uiSlots.size(); ++i) {
                    if (engine::Text* slot = link.uiSlots[i].Get()) {
                        slot->SetText(list->labels[i]);
                    }
                }
            }
        }
    }

    bool shown_ = false;
};

}  // namespace adventure
