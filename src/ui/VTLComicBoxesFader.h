#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/FadeCanvasGroup.h"

// Fades out the comic panels below it (episodes 3 and 4): the panel fades found on its object and its
// active children when it is created, in hierarchy order.
template <class E>
class VTLComicBoxesFader : public engine::Component {
public:
    std::vector<engine::Ref<FadeCanvasGroup<E>>> ComicBoxes;

    void FadeComicBoxes() {
        for (const engine::Ref<FadeCanvasGroup<E>>& box : ComicBoxes) {
            if (FadeCanvasGroup<E>* fade = box.Get()) {
                fade->FadeOut();
            }
        }
    }

protected:
    void Awake() override {
        ComicBoxes.clear();
        for (FadeCanvasGroup<E>* fade :
             GetGameObject()->template GetComponentsInChildren<FadeCanvasGroup<E>>()) {
            ComicBoxes.emplace_back(fade);
        }
    }
};
