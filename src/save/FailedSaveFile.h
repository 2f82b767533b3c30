#pragma once

#include <string>

// A save file of a framework copy whose text could not be written: the player sees the save-error
// message, as for the key store's record, and its retry writes the same text again.
class FailedSaveFile {
public:
    static void Report(const std::string& path, const std::string& text);
};
