/*
 * Reads the world text's content from its one scene field.
 */
#include "platform/ui/TextMesh.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

void TextMesh::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("text", text_); }

}  // namespace engine
