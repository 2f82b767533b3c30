#include "GameTypes.h"

#include "SceneTimer.h"
#include "bundles/BundleTypes.h"
#include "save/SaveTypes.h"

namespace vantrell {

void RegisterGameTypes() {
    RegisterBundleTypes();
    SaveTypes::Register();
    SceneTimer::Register();
}

}  // namespace vantrell
