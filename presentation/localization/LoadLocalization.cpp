/*
 * Previews translations by writing one row's languages into one of two sets of text elements.
 * Start collects the elements and the rows; ShowNext, ShowPrev and Font then change the row or the
 * set, and each ends in Show, which does the writing.
 */
#include "presentation/localization/LoadLocalization.h"

#include <algorithm>
#include <array>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/io/BoundedJson.h"

namespace Ridgefell {
namespace {

std::vector<engine::Handle<engine::Text>> TextsUnder(const engine::Handle<engine::SceneObject>& content) {
    return content ? content->GetComponentsInChildren<engine::Text>() : std::vector<engine::Handle<engine::Text>>();
}

std::vector<LocalizationConfig> ReadRows(const std::string& text) {
    // Parsing stands outside the try block, so whatever it raises reaches the caller; only rows of
    // the wrong shape are turned into a log entry and an empty list.
    const auto rows = engine::BoundedJson::Parse(text, "the translation preview's rows");
    try {
        if (rows.is_array()) return rows.get<std::vector<LocalizationConfig>>();
    } catch (const nlohmann::json::exception&) {
        // A row that is no object of texts: logged below.
    }
    engine::Log::Error("The translation preview's rows are no JSON array of rows.");
    return {};
}

}  // namespace

void LoadLocalization::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Text", Text);
    fields.Read("Content1", Content1);
    fields.Read("Context2", Context2);
}

void LoadLocalization::Start() {
    texts1 = TextsUnder(Content1);
    texts2 = TextsUnder(Context2);
    configs = Text ? ReadRows(Text->text) : std::vector<LocalizationConfig>();
    // Starts before the first row, so that the ShowNext call below lands on row 0.
    index = -1;
    textIndex = 1;
    ShowNext();
}

void LoadLocalization::ShowNext() {
    // The size is cast before the subtraction, since an unsigned 0 - 1 would wrap. With no rows
    // the index stays at -1 and Show returns.
    if (index < static_cast<int>(configs.size()) - 1) ++index;
    Show();
}

void LoadLocalization::ShowPrev() {
    if (index > 0) --index;
    Show();
}

void LoadLocalization::Font(int i) {
    textIndex = i;
    Show();
}

void LoadLocalization::Show() {
    if (index < 0 || index >= static_cast<int>(configs.size())) return;
    const LocalizationConfig& row = configs[static_cast<std::size_t>(index)];
    // This order is matched by position with the text elements found under the content object, so
    // the two must agree.
    const std::array<const std::string*, 12> languages = {&row.CN, &row.EN, &row.JA, &row.TH, &row.ID, &row.ES,
                                                          &row.FR, &row.PT, &row.DE, &row.RU, &row.TR, &row.CT};
    // Any number other than 1 selects the second set.
    const auto& texts = textIndex == 1 ? texts1 : texts2;
    // Surplus elements keep their text, and languages without an element are not shown.
    const std::size_t shown = std::min(texts.size(), languages.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (texts[i]) texts[i]->SetText(*languages[i]);
}

}  // namespace Ridgefell
