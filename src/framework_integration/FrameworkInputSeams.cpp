#include "framework_integration/FrameworkInputSeams.h"

#include "adventure/Ep.h"
#include "adventure/FrameworkSeams.h"
#include "input/CrossPlatformInputManager.h"

namespace {

template <int N>
void InstallTimeSinceLastAction() {
    adventure::FrameworkSeams<adventure::Ep<N>>::Get().timeSinceLastAction = [] {
        return CrossPlatformInputManager::TimeSinceLastAction;
    };
}

}  // namespace

void FrameworkInputSeams::InstallAll() {
    InstallTimeSinceLastAction<2>();
    InstallTimeSinceLastAction<3>();
    InstallTimeSinceLastAction<4>();
}
