#pragma once
// Writes a language file: the text asset (AssetFiles.h) whose text is the LanguageData record
// as SaveHelper's encrypted data file, as LocalizationRead reads it. The record's lists are
// written as they stand. Raises what SaveHelper and the file writes raise.

#include <string>

#include "presentation/localization/LanguageData.h"

namespace Ridgefell::LanguageFile {

// `assetFile` is the asset's file (".../Resources/Localization/EN.json").
void Write(const LanguageData& language, const std::string& assetFile);

}  // namespace Ridgefell::LanguageFile
