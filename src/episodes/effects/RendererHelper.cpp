/*
 * Registers three marker components by name; the two classes called RendererHelper stay apart
 * because episode 4's is registered under a namespace-qualified name.
 */
#include "episodes/effects/RendererHelper.h"

#include "engine/TypeBuilder.h"

void RendererHelper::RegisterType() {
    engine::TypeRegistry::Component<RendererHelper>("RendererHelper");
}

void RendererHelperChildren::RegisterType() {
    engine::TypeRegistry::Component<RendererHelperChildren>("RendererHelperChildren");
}

void VTL_Episode04::RendererHelper::RegisterType() {
    engine::TypeRegistry::Component<RendererHelper>("VTL_Episode04.RendererHelper");
}
