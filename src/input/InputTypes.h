#pragma once

// Registers the reflected types of the global input layer, so that content can name them; more calls do
// nothing.
void RegisterInputTypes();
