/*
 * Plugs jacks into a socket and out again, using a scene-local integer as the record of which jack
 * is in place. PlugInJack writes the jack's constant id, StoredJack turns that id back into a
 * component, and PlugOutJack resets the jack and clears the record. Start uses the same lookup to
 * show a jack recorded earlier as plugged in.
 */
#include "episodes/puzzles/ep04/SocketHotspot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "episodes/puzzles/ep04/JackHotspot.h"

namespace {

using Locator = Qv_Episode04::FrameworkServiceLocator;

}  // namespace

void SocketHotspot::RegisterType() {
    engine::TypeRegistry::Component<SocketHotspot>("SocketHotspot")
        .Field("JackVariableID", &SocketHotspot::JackVariableID)
        .Operation("UpdatePluggedJack", &SocketHotspot::UpdatePluggedJack)
        .Operation("PlugOutJack", &SocketHotspot::PlugOutJack);
}

void SocketHotspot::Start() {
    _hotspot = GetGameObject()->GetComponent<Qv_Episode04::FrameworkHotspot>();
    UpdatePluggedJack();
}

// Gives null when the id leads to no object or the object found has no JackHotspot; without local
// variables the lookup uses id 0.
JackHotspot* SocketHotspot::StoredJack() const {
    auto* variables = Locator::LocalVariables();
    const int id = variables != nullptr ? variables->GetIntegerValue(JackVariableID) : 0;
    engine::GameObject* object = Qv_Episode04::FrameworkConstantID::FindObject(id);
    return object != nullptr ? object->GetComponent<JackHotspot>() : nullptr;
}

void SocketHotspot::UpdatePluggedJack() {
    if (JackVariableID < 0) {
        return;
    }
    if (JackHotspot* jack = StoredJack()) {
        jack->SetSpriteAndSortingOrder(true);
    }
}

bool SocketHotspot::PlugInJack(JackHotspot* jack) {
    Qv_Episode04::FrameworkHotspot* hotspot = _hotspot.Get();
    if (jack == nullptr || hotspot == nullptr) {
        return false;
    }
    // One enabled button with the jack's item id is enough: a disabled button for item 7 followed
    // by an enabled one for item 7 still accepts jack 7.
    bool offered = false;
    for (const auto& button : hotspot->invButtons) {
        offered = offered || (button.invID == jack->InventoryItemID && !button.isDisabled);
    }
    if (!offered) {
        return false;
    }
    if (JackVariableID >= 0) {
        auto* variables = Locator::LocalVariables();
        // A non-zero id means the socket is occupied, so the jack is refused before anything is
        // written or moved.
        if (variables != nullptr && variables->GetIntegerValue(JackVariableID) != 0) {
            return false;
        }
        if (const auto* constant = jack->GetGameObject()->GetComponent<Qv_Episode04::FrameworkConstantID>()) {
            if (variables != nullptr) {
                variables->SetIntegerValue(JackVariableID, constant->constantID);
            }
        } else {
            // The jack is still plugged in, but no id is stored, so StoredJack cannot find it
            // later.
            engine::Log::Warning("The plugged in jack does not have a ConstantID component.",
                                 jack->GetGameObject());
        }
    }
    // The hotspot's walk-to marker doubles as the resting place of a plugged jack; without one the
    // jack stays where it was dropped.
    if (const auto* marker = hotspot->walkToMarker.Get()) {
        jack->GetGameObject()->SetPosition(marker->GetGameObject()->Position());
    }
    hotspot->RunInventoryInteraction(jack->InventoryItemID);
    return true;
}

void SocketHotspot::PlugOutJack() {
    if (auto* variables = Locator::LocalVariables()) {
        if (variables->GetIntegerValue(JackVariableID) != 0) {
            // StoredJack reads the variable, so the jack must be looked up before the id is
            // cleared below.
            if (JackHotspot* jack = StoredJack()) {
                jack->ResetJack();
            }
        }
        variables->SetIntegerValue(JackVariableID, 0);
    }
}
