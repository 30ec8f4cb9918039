#pragma once
// The content of one language file: a name and a table of texts by key, stored as two lists
// paired by position (the encrypted data file of SaveHelper). Before writing, OnBeforeSerialize
// turns the table into the lists; after reading, OnAfterDeserialize turns the lists into the
// table: pairs up to the shorter list's length, the surplus dropped; a repeated key keeps its
// last text, with a warning.

#include <string>
#include <unordered_map>
#include <vector>

#include "foundations/crypto/SaveHelper.h"

namespace Ridgefell {

struct LanguageData {
    std::string type;
    std::unordered_map<std::string, std::string> data;  // not serialised
    std::vector<std::string> dataKeys;
    std::vector<std::string> dataValues;

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    // "Type:<type>", then a line "Key:[<key>] ==> Value:[<value>]" per text.
    std::string ToString() const;
};

RIDGEFELL_DATA_RECORD(LanguageData, type, dataKeys, dataValues)

}  // namespace Ridgefell
