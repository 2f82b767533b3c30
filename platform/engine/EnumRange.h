#pragma once

namespace engine {

// The values that an enumeration read from content data may take: every value from first to last.
// Declared beside each such enumeration as a function that argument-dependent lookup finds (a
// friend, for an enumeration inside a class), so that a field of an undeclared one does not build:
//   constexpr engine::EnumRange<Mode> EnumRangeOf(Mode) { return {Mode::None, Mode::Explicit}; }
template <class E>
struct EnumRange {
    E first;
    E last;
};

}  // namespace engine
