#pragma once

// Registers the input area's components and data assets, and the input-mapping layer's, for scenes,
// templates and data; once per process.
void RegisterInputTypes();
