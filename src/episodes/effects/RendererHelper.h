#pragma once

#include "engine/Component.h"

// Marks an object whose renderers scene tools look after; it has no data or behaviour of its own.
class RendererHelper : public engine::Component {
public:
    static void RegisterType();
};

// Marks an object whose children's renderers scene tools look after.
class RendererHelperChildren : public engine::Component {
public:
    static void RegisterType();
};

namespace VTL_Episode04 {

// Episode 4's own copy of the renderer marker.
class RendererHelper : public engine::Component {
public:
    static void RegisterType();
};

}  // namespace VTL_Episode04
