#pragma once

#include <functional>
#include <string>

namespace engine {
class ContentBundle;
}

// A pending bundle request of a loader.
struct ABLoadingData {
    std::string AssetBundleName;
    using CallbackType = std::function<void(const std::string&, engine::ContentBundle*)>;
    CallbackType Callback;
};
