#pragma once

#include "adventure/FrameworkActionList.h"

namespace adventure {

// The action list a hotspot's interaction runs.
template <class E>
class FrameworkInteraction : public FrameworkActionList<E> {};

}  // namespace adventure
