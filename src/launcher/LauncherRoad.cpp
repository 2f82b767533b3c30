/*
 * Holds the steps that take the launcher into an episode and back out when that fails. The two
 * routines poll once per frame and are meant to be awaited by the screen that is starting the
 * episode.
 */
#include "launcher/LauncherRoad.h"

#include "bundles/CustomLoadingScreen.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "framework_integration/TnwFrameworkPlayerReferenceManager.h"

void LauncherRoad::WarnNoSuchEpisode(int episode) {
    // The sign is split off so that only digits are padded: 7 gives "07", -3 gives "-03" and 12
    // stays "12".
    const std::string digits = engine::FormatInt(episode < 0 ? -episode : episode);
    const std::string number = (episode < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
    engine::Log::Warning("Episode " + number + " does not exist.");
}

engine::Routine LauncherRoad::InjectPlayerReferences(int episode) {
    TnwFrameworkPlayerReferenceManager* manager = TnwFrameworkPlayerReferenceManager::Instance();
    manager->LoadPlayersForEpisode(episode);
    // The Ref is tested again each frame, so the wait ends if the manager disappears meanwhile.
    const engine::Ref<TnwFrameworkPlayerReferenceManager> references(manager);
    while (references && !references->IsFinished()) {
        co_await engine::NextFrame{};
    }
}

engine::Routine LauncherRoad::WatchForLeaving(std::string what, std::function<void()> onStuck) {
    const double giveUpAt = engine::Time::RealtimeSinceStartup() + LeaveTimeout;
    while (engine::Time::RealtimeSinceStartup() < giveUpAt) {
        co_await engine::NextFrame{};
    }
    // Getting this far means that the scene change, which would have stopped the routine, did not
    // come.
    engine::Log::Error(what + " did not load within " + engine::FormatFixed(LeaveTimeout, 0) +
                       " seconds, back to the launcher");
    onStuck();
}

void LauncherRoad::FadeBack() {
    if (VTL_123::CustomLoadingScreen* screen = VTL_123::CustomLoadingScreen::Instance()) {
        screen->FadeFromBlack(nullptr);
    }
}
