#pragma once

// The composition of the game: registers every reflected type that the game's content can name, area by
// area, and installs the system's seams into the framework copies; runs before any content is read.
void RegisterGameTypes();
