/*
 * Gives the framework copies of episodes 2 to 4 a hook that returns the input manager's time since
 * the last action, read at each call and not fixed at installation.
 */
#include "framework_integration/FrameworkInputSeams.h"

#include "adventure/Episode02.h"
#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "input/CrossPlatformInputManager.h"

namespace {

template <int N>
void InstallTimeSinceLastAction() {
    adventure::FrameworkSeams<adventure::Ep<N>>::Get().timeSinceLastAction = []() -> float {
        return CrossPlatformInputManager::TimeSinceLastAction;
    };
}

}  // namespace

void FrameworkInputSeams::InstallAll() {
    InstallTimeSinceLastAction<2>();
    InstallTimeSinceLastAction<3>();
    InstallTimeSinceLastAction<4>();
}
