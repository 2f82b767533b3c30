#pragma once

#include <memory>
#include <type_traits>

#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkHelpers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// The credits roll of an episode: the content scrolls up through the visible area in scaled time, and the
// end action list hands the game back to the episode. Episode 1 has no skip button, and episodes 1 and 2
// end with an action-list asset where 3 and 4 run a list of the scene.
template <class E>
class CreditsController : public engine::Component {
public:
    static constexpr bool HasSkipButton = E::episode != 1;
    static constexpr bool EndsWithAsset = E::episode <= 2;
    using EndList = std::conditional_t<EndsWithAsset, std::shared_ptr<adventure::FrameworkActionListAsset<E>>,
                                       engine::Ref<adventure::FrameworkActionList<E>>>;

    engine::Ref<engine::Button> SkipButton;
    // The visible area, and the content that scrolls through it.
    engine::Ref<engine::RectTransform> Parent;
    engine::Ref<engine::RectTransform> MyRect;
    // Units per second.
    float ScrollSpeed = 50.0f;
    engine::Ref<adventure::FrameworkActionList<E>> OnStartCutscene;
    EndList EndActionList;
    // For authors: (height of MyRect + height of Parent) / ScrollSpeed.
    float EstimatedScrollTime = 0.0f;

    // The content just below the visible area.
    void ResetPosition() {
        engine::RectTransform* content = MyRect.Get();
        const engine::RectTransform* area = Parent.Get();
        if (content != nullptr && area != nullptr) {
            content->anchoredPosition.y = -area->Height();
        }
    }

    void StartScrolling() {
        ResetPosition();
        if constexpr (HasSkipButton) {
            SetSkipButtonActive(true);
        }
        _scrolling = StartRoutine(Scroll());
    }

    void StopScrollingAndHide() {
        if (_scrolling) {
            StopRoutine(_scrolling);
            _scrolling = {};
        }
        ResetPosition();
    }

    void PlayEndActionList() {
        if constexpr (HasSkipButton) {
            SetSkipButtonActive(false);
        }
        if (adventure::FrameworkActionList<E>* cutscene = OnStartCutscene.Get()) {
            cutscene->Kill();
        }
        if constexpr (EndsWithAsset) {
            adventure::FrameworkHelpers<E>::RunActionListAsset(EndActionList);
        } else if (adventure::FrameworkActionList<E>* list = EndActionList.Get()) {
            list->Interact();
        }
    }

private:
    void SetSkipButtonActive(bool active) {
        if (engine::Button* button = SkipButton.Get()) {
            button->GetGameObject()->SetActive(active);
        }
    }

    engine::Routine Scroll() {
        const engine::RectTransform* content = MyRect.Get();
        if (content == nullptr) {
            co_return;
        }
        float position = content->anchoredPosition.y;
        const float end = content->Height();
        while (position < end) {
            position += static_cast<float>(engine::Time::DeltaTime()) * ScrollSpeed;
            if (engine::RectTransform* rect = MyRect.Get()) {
                rect->anchoredPosition.y = position;
            }
            co_await engine::NextFrame{};
        }
        _scrolling = {};
    }

    engine::RoutineHandle _scrolling;
};
