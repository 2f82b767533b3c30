#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text of a scene document and where it was read from (named in load errors).
struct SceneText {
    std::string text;
    std::string origin;
};

// Provides scenes outside the build list, such as the scenes of an opened content bundle.
// Sources are asked in the order they were added; the build list comes first.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool HasScene(std::string_view name) const = 0;
    virtual std::optional<SceneText> ReadScene(std::string_view name) = 0;
};

}  // namespace engine
