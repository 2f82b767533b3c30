#include "GameTypes.h"

#include "SceneTimer.h"
#include "bundles/BundleTypes.h"
#include "core/CoreTypes.h"
#include "save/SaveTypes.h"

namespace vantrell {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterBundleTypes();
    SaveTypes::Register();
    SceneTimer::Register();
}

}  // namespace vantrell
