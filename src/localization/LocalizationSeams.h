#pragma once

// Lets the localization follow episode 1's framework: a change of its language number reaches the
// framework options' language event, which the localization runtime and episode 1's locale listen to.
class LocalizationSeams {
public:
    static void Install();
};
