/*
 * Builds one text per event or user property and adds it to a shared CallRecord. Parameter values
 * go through the ParameterText overloads, chosen by type, except integers, which are formatted on
 * their own.
 */
#include "platform/sdk/CloudAnalyticsSdk.h"

#include "platform/engine/Culture.h"
#include "platform/engine/NumberText.h"

namespace sdk {

void CloudAnalyticsSdk::LogEvent(const std::string& name) { Record().Add(name); }

namespace {

// The quotes keep the text "5" distinct from the number 5 in the record.
std::string ParameterText(const std::string& parameter, const std::string& value) {
    return parameter + "=\"" + value + "\"";
}

std::string ParameterText(const std::string& parameter, double value) {
    return parameter + "=" + engine::NumberText::FormatRoundTrip(value, engine::Culture::Invariant());
}

}  // namespace

void CloudAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Record().Add(name + " " + ParameterText(parameter, value));
}

void CloudAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    // ParameterText would take the integer as a double, which cannot hold every value above 2^53:
    // 9007199254740993 would turn into 9007199254740992.
    Record().Add(name + " " + parameter + "=" + engine::NumberText::FormatInteger(value, engine::Culture::Invariant()));
}

void CloudAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Record().Add(name + " " + ParameterText(parameter, value));
}

void CloudAnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::string call = name;
    // The visitor picks the overload for the type held, so event "open" with text parameter "from"
    // set to "menu" becomes open from="menu". An empty list records just the name.
    for (const Parameter& parameter : parameters)
        call += " " + std::visit([&](const auto& value) { return ParameterText(parameter.name, value); }, parameter.value);
    Record().Add(std::move(call));
}

void CloudAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record().Add("user " + name + "=" + value);
}

CallRecord& CloudAnalyticsSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

}  // namespace sdk
