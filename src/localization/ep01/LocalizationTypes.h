#pragma once

namespace VTL_Episode01 {

// Registers episode 1's locale components with the reflection.
void RegisterLocalizationTypes();

}  // namespace VTL_Episode01
