#pragma once

#include <exception>
#include <string>

namespace engine {

// The message of a caught error, for the log: what() of a standard exception, else a fixed text.
std::string DescribeError(const std::exception_ptr& error);

}  // namespace engine
