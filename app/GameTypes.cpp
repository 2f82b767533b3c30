#include "GameTypes.h"

#include "SceneTimer.h"
#include "bundles/BundleTypes.h"

namespace vantrell {

void RegisterGameTypes() {
    RegisterBundleTypes();
    SceneTimer::Register();
}

}  // namespace vantrell
