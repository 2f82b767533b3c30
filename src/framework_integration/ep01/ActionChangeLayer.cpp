/*
 * Moves an object to one of two layers named in the framework's settings, finishing in a single
 * call without a wait. AssignValues settles the target before Run uses it.
 */
#include "framework_integration/ep01/ActionChangeLayer.h"

#include "engine/LayerMask.h"
#include "engine/Log.h"

namespace Qv_Episode01 {

ActionChangeLayer::ActionChangeLayer() {
    category = 11;
    isDisplayed = true;
    title = "Change Layer";
    description = "Set Layer To Hotspot Or Ignore layer.";
}

void ActionChangeLayer::AssignValues(Parameters& parameters) {
    obToAffect = AssignFile(parameters, parameterID, constantID, obToAffect.Get());
}

float ActionChangeLayer::Run() {
    engine::GameObject* object = obToAffect.Get();
    const FrameworkSettingsManager* settings = FrameworkServiceLocator::SettingsManager();
    // Without a target or the settings there is no layer to set, so the step ends quietly.
    if (object == nullptr || settings == nullptr) {
        return 0.0f;
    }
    const std::string& name =
        visState == VisState::Visible ? settings->hotspotLayer : settings->deactivatedLayer;
    // A name becomes a layer number here; a negative result means that no such layer exists, and
    // it must not reach SetLayer.
    const int layer = engine::LayerMask::NameToLayer(name);
    // The layer names come with the settings asset: one the game does not define leaves the object as it is.
    if (layer < 0) {
        engine::Log::Error(
            "Change Layer: \"" + name + "\" is not a layer; " + object->GetName() + " keeps its layer",
            object);
        return 0.0f;
    }
    object->SetLayer(layer);
    return 0.0f;
}

}  // namespace Qv_Episode01
