#pragma once

// Registers the reflected types of the game services and achievements, so that content can name them; more
// calls do nothing.
void RegisterAchievementsTypes();
