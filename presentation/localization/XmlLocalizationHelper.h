#pragma once
// Reads XML dictionaries into the framework localisation: under the root "Dictionaries", every
// "Dictionary" whose attribute "Language" is the localisation's current language gives, from
// each of its "String" elements, the text "Value" under the key "Key"; elements of other names
// are skipped. A text that is no such XML (or a "String" without its two attributes) is
// logged and answers false; a key that cannot be added (empty or already known) is logged and
// stops the reading at once with false. Entities are not expanded and nothing is fetched from
// the network. Main thread only.

#include <string>

#include "platform/framework/components/LocalizationComponent.h"
#include "platform/framework/event/UserData.h"

namespace Ridgefell {

class XmlLocalizationHelper {
public:
    bool ParseData(framework::LocalizationComponent& localizationManager, const std::string& dictionaryString,
                   const framework::UserData& userData);
};

}  // namespace Ridgefell
