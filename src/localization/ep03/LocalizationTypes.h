#pragma once

namespace Qv_Episode03 {

// Registers episode 3's localization authoring components with the reflection.
void RegisterLocalizationTypes();

}  // namespace Qv_Episode03
