#pragma once

// The composition of the game: registers every reflected type that the game's content can name, layer by
// layer, and installs the system's seams into the framework copies; runs before any content is read.
void RegisterGameTypes();
