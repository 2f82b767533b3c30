#pragma once

// Registers the reflected types of the application core, so that content can name them; more calls
// do nothing. Each area registers its own types (RegisterBundleTypes, RegisterInputTypes, ...).
void RegisterCoreTypes();
