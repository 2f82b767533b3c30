#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {

// Base of what Resources and content bundles hand out: data assets, text assets, templates.
// Assets are shared (std::shared_ptr); one that nothing holds any more is unused.
class Asset : public Object {
public:
    std::string_view Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

}  // namespace engine
