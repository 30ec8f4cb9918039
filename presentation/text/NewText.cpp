/*
 * Builds the text mesh by trying font sizes downwards, then shifts the finished mesh as a whole
 * onto whole coordinates.
 */
#include "presentation/text/NewText.h"

#include <algorithm>
#include <cmath>
#include <utf8.h>

void NewText::OnPopulateMesh(engine::VertexHelper& vertices) {
    vertices.Clear();
    if (!font()) return;
    auto settings = GetGenerationSettings(RectSize());
    // Counts UTF-16 units of the repaired text, for comparison with the generator's visible
    // character count.
    const auto length = static_cast<int>(utf8::utf8to16(utf8::replace_invalid(text())).size());
    if (settings.resizeTextForBestFit) {
        // The generator's own fitting is turned off so that each try uses exactly the size set
        // here.
        settings.resizeTextForBestFit = false;
        const int smallest = settings.resizeTextMinSize;
        // With limits 20 and 18 the tries are 20, 19 and 18. A maximum below the minimum gives one
        // try at the minimum.
        for (int size = std::max(settings.resizeTextMaxSize, smallest);; --size) {
            settings.fontSize = size;
            vertices.Clear();
            PopulateText(text(), settings, vertices);
            if (cachedTextGenerator().characterCountVisible() >= length || size <= smallest) break;
        }
    } else {
        PopulateText(text(), settings, vertices);
    }
    visibleLines_ = cachedTextGenerator().lineCount();
    if (vertices.currentVertCount() == 0) return;
    engine::UIVertex vertex;
    vertices.PopulateUIVertex(vertex, 0);
    // A first vertex at x 10.3 gives an offset of -0.3, applied to every vertex so that the glyphs
    // keep their shapes.
    const engine::Vector3 offset{std::round(vertex.position.x) - vertex.position.x, std::round(vertex.position.y) - vertex.position.y, 0.0f};
    if (offset == engine::Vector3::zero) return;
    for (int i = 0; i < vertices.currentVertCount(); ++i) {
        vertices.PopulateUIVertex(vertex, i);
        vertex.position = vertex.position + offset;
        vertices.SetUIVertex(vertex, i);
    }
}
