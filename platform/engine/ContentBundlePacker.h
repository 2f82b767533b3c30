#pragma once

#include <filesystem>
#include <string>

#include "engine/Status.h"

namespace engine {

// Packs a bundle source folder into a bundle file. The folder's name is the bundle's name; files under
// "scenes/" become its scenes (entry "scenes/<relative path>") and files under "assets/" its assets, each
// named by its path relative to "assets/" with the extension kept. Anything else in the folder is an error,
// so a misplaced file is noticed at build time rather than missed at run time.
class ContentBundlePacker {
public:
    static Status PackFolder(const std::filesystem::path& sourceFolder,
                             const std::filesystem::path& bundleFile);
};

}  // namespace engine
