#pragma once

namespace VTL_Episode04 {

// Registers episode 4's localization authoring components with the reflection.
void RegisterLocalizationTypes();

}  // namespace VTL_Episode04
