#pragma once

// Installs the system's input into the framework copies: the click test of the input-check action of
// episodes 2 to 4 reads the global input layer's time since its last gamepad click.
class FrameworkInputSeams {
public:
    static void InstallAll();
};
