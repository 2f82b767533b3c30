#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace adventure {

// One band of a sorting map: everything at or below the height z (down to the next band) is drawn with
// this order and in this layer.
struct FrameworkSortingArea {
    float z = 0.0f;
    int order = 0;
    std::string layer = "Default";
};

// Bands of a scene from the top down that give a 2D character its draw order by its height, so that
// who stands lower on the screen is drawn in front.
template <class E>
class FrameworkSortingMap : public engine::Component {
public:
    std::vector<FrameworkSortingArea> sortingAreas;

    // The band of a point at height y: the last band whose z lies at or above y; the first band for a
    // point above them all. Nothing for a map without bands.
    const FrameworkSortingArea* AreaAt(float y) const {
        const FrameworkSortingArea* found = sortingAreas.empty() ? nullptr : &sortingAreas.front();
        for (const auto& area : sortingAreas) {
            if (area.z >= y) {
                found = &area;
            }
        }
        return found;
    }
};

}  // namespace adventure
