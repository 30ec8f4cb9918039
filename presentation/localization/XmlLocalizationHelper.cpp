/*
 * Parses the whole text into a libxml2 tree, then walks two levels of it and hands each matching
 * key and value to the localisation. The helpers report errors by throwing, and ParseData turns
 * those exceptions into a log line and false. Strings added before a failure stay added, so false
 * can mean a partly filled dictionary.
 */
#include "presentation/localization/XmlLocalizationHelper.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/framework/FrameworkLog.h"

namespace Ridgefell {
namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The type is tested first because child lists also hold text nodes, such as the whitespace
// between elements, and comments.
bool IsElement(const xmlNode* node, std::string_view name) {
    return node->type == XML_ELEMENT_NODE && reinterpret_cast<const char*>(node->name) == name;
}

std::optional<std::string> Attribute(const xmlNode* element, const char* name) {
    // xmlGetProp returns an allocated copy that has to be released with xmlFree. Null means the
    // attribute is absent; a present but empty one gives an empty string and so passes
    // RequiredAttribute.
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string RequiredAttribute(const xmlNode* element, const char* name) {
    auto value = Attribute(element, name);
    if (!value) throw std::runtime_error(std::string("a String element has no attribute '") + name + "'");
    return *value;
}

XmlDocument Parse(const std::string& text) {
    // xmlReadMemory takes the length as an int, so a longer text would reach it with a wrong
    // length after the cast.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("the dictionary is too long");
    XmlDocument document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                         &xmlFreeDoc);
    if (!document) {
        // The parse flags keep libxml2 from printing, so the reason is fetched here. Trailing line
        // breaks are trimmed to keep the log message on one line.
        const xmlError* error = xmlGetLastError();
        std::string message = error && error->message ? error->message : "the text is no XML";
        while (!message.empty() && message.back() == '\n') message.pop_back();
        throw std::runtime_error(message);
    }
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (!root || !IsElement(root, "Dictionaries")) throw std::runtime_error("there is no root element 'Dictionaries'");
    return document;
}

}  // namespace

bool XmlLocalizationHelper::ParseData(framework::LocalizationComponent& localizationManager,
                                      const std::string& dictionaryString, const framework::UserData&) {
    try {
        const XmlDocument document = Parse(dictionaryString);
        const std::string& language = localizationManager.Language();
        for (const xmlNode* dictionary = xmlDocGetRootElement(document.get())->children; dictionary;
             dictionary = dictionary->next) {
            // An absent Language compares unequal to any string, so such a dictionary is skipped
            // and not an error. The match is exact, and several dictionaries of the same language
            // are all read.
            if (!IsElement(dictionary, "Dictionary") || Attribute(dictionary, "Language") != language) continue;
            for (const xmlNode* entry = dictionary->children; entry; entry = entry->next) {
                if (!IsElement(entry, "String")) continue;
                const std::string key = RequiredAttribute(entry, "Key");
                if (!localizationManager.AddRawString(key, RequiredAttribute(entry, "Value"))) {
                    framework::FrameworkLog::Warning("Can not add raw string with key '" + key +
                                                     "' which may be invalid or duplicate.");
                    return false;
                }
            }
        }
        return true;
    } catch (const std::exception& exception) {
        framework::FrameworkLog::Warning(std::string("Can not parse dictionary data with exception '") +
                                         exception.what() + "'.");
        return false;
    }
}

}  // namespace Ridgefell
