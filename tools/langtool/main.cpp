// langtool <source.json> <asset file>
// Makes a language file of the game from its readable source: a JSON object with "type" (the
// table's name) and "texts" (an object of texts by key, in the order they are written).

#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/io/WholeFile.h"
#include "presentation/localization/LanguageFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: langtool <source.json> <asset file>\n");
        return 2;
    }
    try {
        const auto source =
            nlohmann::ordered_json::parse(engine::WholeFile::Read(argv[1], engine::FileKind::Config));
        Ridgefell::LanguageData language;
        language.type = source.at("type").get<std::string>();
        for (const auto& [key, text] : source.at("texts").items()) {
            language.dataKeys.push_back(key);
            language.dataValues.push_back(text.get<std::string>());
        }
        Ridgefell::LanguageFile::Write(language, argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "langtool: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
