#pragma once

#include <string>
#include <vector>

// The composition of the game: registers every reflected type that the game's content can name, area by
// area, and installs the system's seams into the framework copies; runs before any content is read.
void RegisterGameTypes();

// The files the game writes below its persistent-data folder besides the preferences, as paths whose parts
// are patterns (RuntimeOptions::writtenFiles): saves, kept-aside records, game-service unlocks and the
// transfer diagnostics.
std::vector<std::string> GameWrittenFiles();
