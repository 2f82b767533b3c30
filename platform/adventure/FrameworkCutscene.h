#pragma once

#include "adventure/FrameworkActionList.h"

namespace adventure {

// An action list that scene code and other lists start, such as a scripted sequence.
template <class E>
class FrameworkCutscene : public FrameworkActionList<E> {};

}  // namespace adventure
