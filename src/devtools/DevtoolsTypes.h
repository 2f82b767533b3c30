#pragma once

// Registers the developer tools' components and data assets (scenes and templates of every area hold
// them); once per process.
void RegisterDevtoolsTypes();
