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
        // While a scene opens, this object wakes before its children are made active: take the fades of the
        // children that are active themselves, up to this object, as those that will be.
        const engine::GameObject* self = GetGameObject();
        for (FadeCanvasGroup<E>* fade : self->template GetComponentsInChildren<FadeCanvasGroup<E>>(true)) {
            if (ActiveUpTo(*fade->GetGameObject(), *self)) {
                ComicBoxes.emplace_back(fade);
            }
        }
    }

private:
    static bool ActiveUpTo(const engine::GameObject& object, const engine::GameObject& root) {
        for (const engine::GameObject* o = &object; o != &root; o = o->Parent()) {
            if (!o->ActiveSelf()) {
                return false;
            }
        }
        return true;
    }
};
