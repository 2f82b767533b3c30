#pragma once

#include <string_view>

// Outcome of one write of a storage back-end, as the save manager reports it.
enum class SaveLoadResultType { Success = 0, UnknownError = 1, OutOfStorageSpaceError = 2 };

inline std::string_view SaveLoadResultTypeName(SaveLoadResultType type) {
    switch (type) {
        case SaveLoadResultType::Success:
            return "Success";
        case SaveLoadResultType::UnknownError:
            return "UnknownError";
        case SaveLoadResultType::OutOfStorageSpaceError:
            return "OutOfStorageSpaceError";
    }
    return "Unknown";
}
