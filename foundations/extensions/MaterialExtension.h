#pragma once
// Switches a material between opaque, cut-out, fade and transparent rendering through its
// "RenderType" tag, blend and depth-write properties, alpha keywords and render queue.
// Stateless; main thread.

#include "platform/render/Material.h"

enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

class MaterialExtension {
public:
    // A value outside the enumeration changes nothing.
    static void SetRenderingMode(engine::Material& material, RenderingMode mode);
};
