#pragma once
// A picture of the Fractal sample, as the headless engine shows it: a tree grown from one
// Fractal object, seen from the front (x to the right, y up), each object a square of its size
// coloured by its level, nearer objects over farther ones, fitted into the current render
// target on a dark background. Main thread; the tree lives in the active scene.

#include <string>

#include "platform/engine/Transform.h"

namespace FractalPicture {

// Paints every Fractal object at or below `root` into the current render target.
void Paint(const engine::Transform& root);

// Grows a tree from a new Fractal object, paints it into a screen of `size` × `size` pixels,
// captures the screen into a texture and writes that as a PNG file to `path`. False, with the
// error logged, when the file cannot be written.
bool Write(const std::string& path, int size);

}  // namespace FractalPicture
