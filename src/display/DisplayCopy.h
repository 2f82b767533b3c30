#pragma once

namespace display {

// The namespaces a display component is compiled in; each copy is a type of its own.
enum class Copy { Global, Episode01, Episode02, Episode03, Episode04, Framework03, Shared123 };

}  // namespace display
