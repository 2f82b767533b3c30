#pragma once

namespace VTL_123 {

// A scene number of a separately sold episode's build and the same scene's number in this edition.
struct VTLStandaloneToCESceneMapPair {
    int StandaloneEpisodeSceneNumber = 0;
    int CEEpisodeSceneNumber = 0;
};

}  // namespace VTL_123
