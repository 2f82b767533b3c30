/*
 * Registers OnClickForceSave with the engine's type registry during static initialisation.
 */
#include "save/OnClickForceSave.h"

#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::TypeRegistry::Component<OnClickForceSave>("OnClickForceSave");
    return true;
}();
}  // namespace
