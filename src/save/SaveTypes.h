#pragma once

// Registers the save system's data asset and scene components with the engine's reflection, so that
// content can name them, and puts the save manager behind the application's flushes; runs at start-up,
// more calls do nothing.
class SaveTypes {
public:
    static void Register();
};
