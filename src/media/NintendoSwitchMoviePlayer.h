#pragma once

#include <functional>
#include <memory>

#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "media/AbstractMoviePlayer.h"

// The Switch's movie player: it answers every cinematic as not playable (after fixing back-slashes in the
// movie's path), so a cinematic there ends at once.
class NintendoSwitchMoviePlayer : public AbstractMoviePlayer {
public:
    static constexpr double ShowDelaySeconds = 0.5;

    engine::Ref<engine::RawImage> MovieRawImage;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    std::shared_ptr<engine::Material> SwitchVideoMaterial;
    std::shared_ptr<::CinematicData> CinematicData;
    std::function<void()> _callback;

    void Setup(const std::shared_ptr<::CinematicData>& data, std::function<void()> callback) override;
    bool IsMoviePathValid(const std::shared_ptr<::CinematicData>& data) override;
    void Play(const std::shared_ptr<::CinematicData>& data) override;
    void Stop() override;
    void Clear() override {}

    static void RegisterType();

private:
    engine::Routine CallBackNow();
    engine::Routine ShowAfterDelay();

    engine::RoutineHandle _showRoutine;
};
