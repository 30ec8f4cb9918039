#pragma once
// The translation preview: shows one row of a translation table at a time in one of two groups
// of twelve UI texts, for a translator to compare the languages side by side.
//
// Editor fields: "Text" (a text asset holding a JSON array of rows, LocalizationConfig),
// "Content1" and "Context2" (the objects whose active UI texts, in hierarchy order, form the
// first and the second group). On start it reads the rows (text that is no such array is logged
// and gives none), shows the first row in the first group, and then shows the row and group that
// ShowNext, ShowPrev and Font choose. A row's CN, EN, JA, TH, ID, ES, FR, PT, DE, RU, TR and CT
// texts go, in this order, into texts 0 to 11 of the group; a group of fewer texts shows as
// many, and without rows nothing is shown. Main thread; lives with its object.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Text.h"

namespace Ridgefell {

// One row of the preview's table: a key and its text in each language.
struct LocalizationConfig {
    std::string KEY, CN, EN, JA, TH, ID, ES, FR, PT, DE, RU, TR, CT;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationConfig, KEY, CN, EN, JA, TH, ID, ES, FR, PT, DE, RU, TR,
                                                CT)

class LoadLocalization : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The next row, unless the last one is shown (it is shown again).
    void ShowNext();
    // The row before, unless the first one is shown (it is shown again).
    void ShowPrev();
    // Shows the row in the first group (1) or the second (any other value).
    void Font(int i);

protected:
    void Start() override;

private:
    void Show();

    std::shared_ptr<const framework::TextAsset> Text;
    engine::Handle<engine::SceneObject> Content1;
    engine::Handle<engine::SceneObject> Context2;
    std::vector<LocalizationConfig> configs;
    std::vector<engine::Handle<engine::Text>> texts1;
    std::vector<engine::Handle<engine::Text>> texts2;
    int index = -1;
    int textIndex = 1;
};

}  // namespace Ridgefell
