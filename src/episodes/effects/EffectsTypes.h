#pragma once

// Registers the screen effects of the episodes' scenes.
void RegisterEffectsTypes();
