#pragma once

// Registers the framework integration's own scene components (the player-reference holder and manager, the
// exit label) so that content can name them; more calls do nothing.
void RegisterFrameworkIntegrationTypes();
