#pragma once

namespace VTL_Episode02 {

// Registers episode 2's localization authoring components with the reflection.
void RegisterLocalizationTypes();

}  // namespace VTL_Episode02
