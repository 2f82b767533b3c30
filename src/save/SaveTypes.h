#pragma once

// The save system's start-up: registers its data asset and scene components with the engine's
// reflection, so that content can name them, puts the save manager behind the application's flushes and
// the framework copies' options in the key store; more calls in the same run do nothing.
class SaveTypes {
public:
    static void Register();
};
