/*
 * Converts a JSON asset into the flat arrays that the mesh builder reads, refusing the whole asset
 * at the first bad entry. Vertices are read first because triangle indices are checked against
 * their count, and areas are matched to the triangles by position.
 */
#include "platform/navigation/NavMeshSource.h"

#include "platform/engine/Log.h"

namespace engine {

namespace {

// Accepts integers and fractions alike; the triangle loop applies its own stricter integer test.
bool IsNumberTriple(const nlohmann::json& item) {
    if (!item.is_array() || item.size() != 3) return false;
    for (const auto& number : item)
        if (!number.is_number()) return false;
    return true;
}

std::optional<NavMeshSource> Refuse(const std::string& assetPath, const std::string& what) {
    Log::Error("navigation source " + assetPath + ": " + what);
    return std::nullopt;
}

}  // namespace

std::optional<NavMeshSource> NavMeshSource::FromJson(const nlohmann::json& asset, const std::string& assetPath) {
    const auto vertices = asset.find("vertices");
    const auto triangles = asset.find("triangles");
    if (vertices == asset.end() || !vertices->is_array() || triangles == asset.end() || !triangles->is_array())
        return Refuse(assetPath, "needs the arrays \"vertices\" and \"triangles\"");
    NavMeshSource source;
    for (const auto& vertex : *vertices) {
        if (!IsNumberTriple(vertex)) return Refuse(assetPath, "a vertex is not [x, y, z]");
        for (const auto& number : vertex) source.vertices.push_back(number.get<float>());
    }
    // Counts triples, not floats: 4 vertices fill 12 floats and allow indices 0 to 3. Indices are
    // compared as 64-bit values before being narrowed to int.
    const auto vertexCount = static_cast<std::int64_t>(vertices->size());
    for (const auto& triangle : *triangles) {
        if (!IsNumberTriple(triangle)) return Refuse(assetPath, "a triangle is not [a, b, c]");
        for (const auto& index : triangle) {
            if (!index.is_number_integer() || index.get<std::int64_t>() < 0 || index.get<std::int64_t>() >= vertexCount)
                return Refuse(assetPath, "a triangle names a missing vertex");
            source.triangles.push_back(index.get<int>());
        }
    }
    // Without an "areas" entry every triangle is area 0. The builder reads this array by triangle
    // index, so the sizes must match.
    source.areas.assign(triangles->size(), 0);
    if (const auto areas = asset.find("areas"); areas != asset.end()) {
        if (!areas->is_array() || areas->size() != triangles->size())
            return Refuse(assetPath, "\"areas\" needs one area per triangle");
        for (std::size_t i = 0; i < areas->size(); ++i) {
            const auto& area = (*areas)[i];
            // The builder turns each area into one bit of a 16-bit flag, so 15 is the highest that
            // fits.
            if (!area.is_number_integer() || area.get<std::int64_t>() < 0 || area.get<std::int64_t>() > 15)
                return Refuse(assetPath, "an area is outside 0 to 15");
            source.areas[i] = static_cast<std::uint8_t>(area.get<int>());
        }
    }
    // An empty "triangles" array passes the checks above, so it is caught here.
    if (source.triangles.empty()) return Refuse(assetPath, "has no triangles");
    return source;
}

}  // namespace engine
