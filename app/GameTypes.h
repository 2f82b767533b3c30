#pragma once

namespace vantrell {

// Registers every reflected type the game's content can name, layer by layer; runs before any
// content is read.
void RegisterGameTypes();

}  // namespace vantrell
