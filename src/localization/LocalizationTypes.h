#pragma once

// Registers the reflected types of the localization, so that content can name them; more calls do nothing.
void RegisterLocalizationTypes();
