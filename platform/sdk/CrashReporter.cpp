/*
 * Stores keys and exception messages in one process-wide record, created on first use. Every
 * method takes the record's lock for its whole body, and the readers return copies, so a caller
 * can go through them while other threads keep reporting.
 */
#include "platform/sdk/CrashReporter.h"

#include <mutex>

namespace sdk {
namespace {

struct Record {
    std::mutex lock;
    std::map<std::string, std::string> keys;
    std::vector<std::string> exceptions;
};

Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    Record& record = TheRecord();
    const std::lock_guard guard(record.lock);
    // A repeated key replaces its earlier value, whereas repeated exceptions are all kept.
    record.keys[key] = value;
}

void CrashReporter::RecordException(const std::string& message) {
    Record& record = TheRecord();
    const std::lock_guard guard(record.lock);
    record.exceptions.push_back(message);
}

std::map<std::string, std::string> CrashReporter::CustomKeys() {
    Record& record = TheRecord();
    const std::lock_guard guard(record.lock);
    return record.keys;
}

std::vector<std::string> CrashReporter::RecordedExceptions() {
    Record& record = TheRecord();
    const std::lock_guard guard(record.lock);
    return record.exceptions;
}

void CrashReporter::Reset() {
    Record& record = TheRecord();
    const std::lock_guard guard(record.lock);
    // Both are emptied under one lock, so no reader sees a half-finished reset.
    record.keys.clear();
    record.exceptions.clear();
}

}  // namespace sdk
