#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace VTL_123 {

// The persistent full-screen fader with its loading bar: fades to black before an episode starts and
// back by itself once the next scene has loaded. Fades run on unscaled time, so a paused game fades too.
class CustomLoadingScreen : public engine::Component {
public:
    enum class FadeStateType { Transparent = 0, Black = 1, FadingToBlack = 2 };
    friend constexpr engine::EnumRange<FadeStateType> EnumRangeOf(FadeStateType) {
        return {FadeStateType::Transparent, FadeStateType::FadingToBlack};
    }

    static CustomLoadingScreen* Instance();

    void FadeToBlack(std::function<void()> callbackOnFadeComplete);
    void FadeFromBlack(std::function<void()> callbackOnFadeComplete);
    void SetLoadingValue(float value);
    void OnSceneLoadedListener(engine::Scene& scene, engine::LoadSceneMode mode);

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float TimeToFade = 1.0f;
    FadeStateType CurrentFadeState = FadeStateType::Transparent;
    engine::RoutineHandle _crt;
    engine::Ref<engine::Canvas> LoadingCanvas;
    engine::Ref<engine::Slider> LoadingSlider;
    engine::Ref<engine::Text> LoadingText;
    bool UseFadeValueAsLoadingValue = false;

protected:
    void Awake() override;

private:
    void StartFade(bool toBlack, std::function<void()> callback);
    engine::Routine FadeCRT(bool toBlack);
    void SetAlpha(float alpha);
    static void Show(const engine::Ref<engine::Canvas>& canvas, bool shown);

    // The completion actions of the running fade and of the fades it interrupted: a caller waiting for
    // a fade is never left waiting because another fade took over.
    std::vector<std::function<void()>> _fadeCallbacks;
};

}  // namespace VTL_123
