#include "GameTypes.h"

#include "SceneTimer.h"
#include "adventure/Episodes.h"
#include "bundles/BundleTypes.h"
#include "core/CoreTypes.h"
#include "save/SaveTypes.h"

namespace vantrell {

void RegisterGameTypes() {
    Qv_Episode01::RegisterTypes();
    Qv_Episode02::RegisterTypes();
    Qv_Episode03::RegisterTypes();
    Qv_Episode04::RegisterTypes();
    RegisterCoreTypes();
    RegisterBundleTypes();
    SaveTypes::Register();
    SceneTimer::Register();
}

}  // namespace vantrell
