#pragma once

namespace inputmap {

// Registers the layer's components and data records for scenes and templates; once per process.
void RegisterTypes();

}  // namespace inputmap
