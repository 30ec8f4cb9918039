#pragma once
// The JSON body of the JSON save file: {"savesOfInt":[{"name":..,"value":..}],...} for the five
// maps in the order int, float, double, long, text.

#include <string>

#include "persistence/core/SaveMaps.h"

namespace Ridgefell::SaveJsonBody {

std::string Write(const SavesJson& saves);

// Fills `saves`; throws nlohmann::json errors or std::runtime_error when the text is not of
// that form or a name stands twice in one list.
void Read(const std::string& text, SavesJson& saves);

}  // namespace Ridgefell::SaveJsonBody
