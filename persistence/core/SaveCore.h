#pragma once
// The contract of every save store: typed values by text key, one name space per value kind,
// plus the raw save file, its magic head and the close / reopen steps of the cloud transfer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ridgefell {

class SaveCoreCache;

using SaveBytes = std::vector<std::uint8_t>;

// Event data of a store's close callback; carries nothing.
struct DisposedEventArgs {};
// Called once the store has let go of its file; the sender is the closed connection (or null).
using DisposedCallback = std::function<void(const void* sender, const DisposedEventArgs& args)>;

class SaveCore {
public:
    virtual ~SaveCore() = default;

    virtual void Init(const std::string& savefileName, const std::string& password) = 0;
    virtual void UnInit() = 0;
    virtual SaveBytes GetSaveDataRaw() = 0;

    virtual void SaveInt(const std::string& key, int value) = 0;
    virtual void SaveFloat(const std::string& key, float value) = 0;
    virtual void SaveDouble(const std::string& key, double value) = 0;
    virtual void SaveLong(const std::string& key, std::int64_t value) = 0;
    virtual void SaveString(const std::string& key, const std::string& value) = 0;

    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;

    virtual SaveBytes GetMagicHead() = 0;
    virtual bool RawSavefileContainsHead() = 0;
    virtual void CloseAndDispose(DisposedCallback disposed) = 0;
    virtual std::shared_ptr<SaveCoreCache> ConvertToCacheFormat() = 0;
    virtual void ReOpenK7AndUnblockSave() = 0;
    virtual void ClearDataInEditor() = 0;
    virtual void ClearData() = 0;
};

}  // namespace Ridgefell
