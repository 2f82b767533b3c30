/*
 * Chooses the loading screen's look once, in Start, by comparing the scene that the framework's
 * scene changer holds as previous with the trigger name, then sets the overlay's renderer and up
 * to four texts to match.
 */
#pragma once

#include <string>

#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

// The loading screen of episodes 3 and 4 turns white with black texts after one named scene, and is dark
// with white texts after any other.
template <class E>
class VTLLoadScreenAdjuster : public engine::Component {
public:
    engine::Ref<engine::GameObject> WhiteOverlay;
    std::string WhiteOverlayTriggerSceneName = "Binary Choice";
    engine::Ref<engine::Text> Text1;
    engine::Ref<engine::Text> Text2;
    engine::Ref<engine::Text> Text3;
    engine::Ref<engine::Text> Text4;

protected:
    void Start() override {
        // Stays empty without a scene changer, which does not match a trigger name that is set, so
        // the dark look is used.
        std::string previous;
        if (adventure::FrameworkSceneChanger<E>* changer =
                adventure::FrameworkServiceLocator<E>::SceneChanger()) {
            previous = changer->previousSceneInfo.name;
        }
        const bool white = previous == WhiteOverlayTriggerSceneName;
        if (engine::GameObject* overlay = WhiteOverlay.Get()) {
            // Only the renderer is switched; the overlay object keeps its active state.
            if (engine::SpriteRenderer* renderer = overlay->GetComponent<engine::SpriteRenderer>()) {
                renderer->SetEnabled(white);
            }
        }
        const engine::Color color = white ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : engine::Color{};
        // Goes over pointers to the fields, and a text left unset is skipped.
        for (const engine::Ref<engine::Text>* text : {&Text1, &Text2, &Text3, &Text4}) {
            if (engine::Text* label = text->Get()) {
                label->color = color;
            }
        }
    }
};
