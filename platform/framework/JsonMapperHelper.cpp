/*
 * Defines the overload that takes its type by name, which throws whatever it is given.
 */
#include "platform/framework/JsonMapperHelper.h"

#include "platform/web/NotSupportedException.h"

namespace framework {

void JsonMapperHelper::ToObject(const std::string&, const std::string&) {
    throw NotSupportedException("ToObject(Type objectType, string json)");
}

}  // namespace framework
