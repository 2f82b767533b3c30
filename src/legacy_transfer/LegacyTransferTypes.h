#pragma once

// Registers the reflected types of the legacy save transfer, so that the launcher scene can hold its panel;
// more calls do nothing.
class LegacyTransferTypes {
public:
    static void Register();
};
