#include "GameTypes.h"

#include "SceneTimer.h"
#include "bundles/BundleTypes.h"
#include "core/CoreTypes.h"

namespace vantrell {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterBundleTypes();
    SceneTimer::Register();
}

}  // namespace vantrell
