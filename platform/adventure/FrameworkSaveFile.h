#pragma once

#include <cstdint>
#include <string>

namespace adventure {

// A save file holds a few records of one game: a larger file is refused rather than read.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 16u * 1024 * 1024;

// The autosave flag of a save-file record, which the oldest release does not have.
template <bool HasAutosaveFlag>
struct FrameworkSaveFileAutosave {};

template <>
struct FrameworkSaveFileAutosave<true> {
    bool isAutoSave = false;
};

// One save file of the copy: its slot, the label shown for it and the file's full path. The
// records carry no screenshot.
template <class E>
struct FrameworkSaveFile : FrameworkSaveFileAutosave<E::hasAutosaveFlag> {
    int ID = 0;
    std::string label;
    std::string fileName;
};

}  // namespace adventure
