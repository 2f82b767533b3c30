#pragma once

#include <string>

#include "engine/Asset.h"

namespace engine {

// A text file of the content, loaded by path.
class TextAsset final : public Asset {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine
