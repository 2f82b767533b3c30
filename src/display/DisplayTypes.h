#pragma once

// Registers the reflected types of the camera fitting and the display options, so that content can name
// them; more calls do nothing.
void RegisterDisplayTypes();
