#include "engine/Shader.h"

#include <deque>

#include "engine/ClassState.h"

namespace engine {

namespace {

// A deque keeps the names in place as the table grows, so IDToProperty can hand out references; the ids
// belong to one run.
std::deque<std::string>& Names() {
    static engine::ClassState<std::deque<std::string>> names;
    return names;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

const std::string& Shader::IDToProperty(int id) {
    static const std::string none;
    const auto& names = Names();
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)]
                                                                  : none;
}

}  // namespace engine
