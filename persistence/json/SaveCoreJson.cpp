#include "persistence/json/SaveCoreJson.h"

#include <cmath>
#include <filesystem>
#include <openssl/evp.h>
#include <system_error>

#include "foundations/crypto/CipherTransform.h"
#include "persistence/core/MagicHeads.h"
#include "persistence/core/SaveErrors.h"
#include "persistence/json/SaveJsonBody.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace Ridgefell {
namespace {

constexpr std::size_t HeadLength = MagicHeads::Json.size();

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

SaveBytes Sha256(const std::string& text) {
    SaveBytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    digest.resize(length);
    return digest;
}

// A number that JSON cannot hold would make the whole file unreadable.
template <typename T>
bool Refused(const std::string& key, T value) {
    if (std::isfinite(value)) return false;
    engine::Log::Error("SaveCoreJson refuses the non-finite value of " + key);
    return true;
}

void MoveAside(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(path, path + ".damaged", error);
    if (error) engine::Log::Error("Cannot move the save file " + path + " aside: " + error.message());
}

}  // namespace

SaveCoreJson::SaveCoreJson(SaveCoreJsonSettings settings)
    : defaultPassword(std::move(settings.defaultPassword)), password(defaultPassword), salt(std::move(settings.salt)) {}

std::string SaveCoreJson::savefilePath() const {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / savefileName).string();
}

void SaveCoreJson::SwitchTo(const std::string& fileName, const std::string& newPassword) {
    savefileName = fileName;
    password = IsBlank(newPassword) ? defaultPassword : newPassword;
    aesKey = Sha256(password + salt);
}

void SaveCoreJson::Init(const std::string& fileName, const std::string& newPassword) {
    SwitchTo(fileName, newPassword);
    saves = std::make_unique<SavesJson>();
    const std::string path = savefilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    if (Load(path)) return;
    MoveAside(path);
    saves = std::make_unique<SavesJson>();
}

// All or nothing: the maps take the file's values only when all of it was read.
bool SaveCoreJson::Load(const std::string& path) {
    try {
        const std::string raw = engine::WholeFile::Read(path, engine::FileKind::Save);
        const SaveBytes bytes(raw.begin(), raw.end());
        if (bytes.size() < HeadLength) throw std::runtime_error("the file is shorter than its head");
        Vostra::CipherTransform cipher(Vostra::CipherDirection::Decrypt, Vostra::CipherMode::ECB,
                                       Vostra::CipherPadding::PKCS7, aesKey);
        SaveBytes body = cipher.Transform(bytes.data() + HeadLength, bytes.size() - HeadLength);
        SavesJson loaded;
        SaveJsonBody::Read(std::string(body.begin(), body.end()), loaded);
        *saves = std::move(loaded);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("The save file " + path + " does not load (" + error.what() + "); moved aside to " + path +
                           ".damaged and starting empty");
        return false;
    }
}

SavesJson& SaveCoreJson::Maps() {
    if (!saves) throw SaveStoreNotReadyError("SaveCoreJson is used before Init");
    return *saves;
}

SaveBytes SaveCoreJson::GetSaveDataRaw() {
    std::string body = SaveJsonBody::Write(Maps());
    Vostra::CipherTransform cipher(Vostra::CipherDirection::Encrypt, Vostra::CipherMode::ECB,
                                   Vostra::CipherPadding::PKCS7, aesKey);
    SaveBytes encrypted = cipher.Transform(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    SaveBytes file = GetMagicHead();
    file.insert(file.end(), encrypted.begin(), encrypted.end());
    return file;
}

void SaveCoreJson::Save() {
    SaveBytes file = GetSaveDataRaw();
    engine::AtomicFile::TryWrite(savefilePath(), std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

void SaveCoreJson::CacheInt(const std::string& key, int value) { Maps().savesOfInt[key] = value; }
void SaveCoreJson::CacheFloat(const std::string& key, float value) {
    if (!Refused(key, value)) Maps().savesOfFloat[key] = value;
}
void SaveCoreJson::CacheDouble(const std::string& key, double value) {
    if (!Refused(key, value)) Maps().savesOfDouble[key] = value;
}
void SaveCoreJson::CacheLong(const std::string& key, std::int64_t value) { Maps().savesOfLong[key] = value; }
void SaveCoreJson::CacheString(const std::string& key, const std::string& value) {
    Maps().savesOfString[key] = value;
}

void SaveCoreJson::SaveInt(const std::string& key, int value) {
    CacheInt(key, value);
    Save();
}
void SaveCoreJson::SaveFloat(const std::string& key, float value) {
    if (Refused(key, value)) return;
    CacheFloat(key, value);
    Save();
}
void SaveCoreJson::SaveDouble(const std::string& key, double value) {
    if (Refused(key, value)) return;
    CacheDouble(key, value);
    Save();
}
void SaveCoreJson::SaveLong(const std::string& key, std::int64_t value) {
    CacheLong(key, value);
    Save();
}
void SaveCoreJson::SaveString(const std::string& key, const std::string& value) {
    CacheString(key, value);
    Save();
}

int SaveCoreJson::GetInt(const std::string& key, int defaultValue) {
    return LookUpSave(Maps().savesOfInt, key, defaultValue);
}
float SaveCoreJson::GetFloat(const std::string& key, float defaultValue) {
    return LookUpSave(Maps().savesOfFloat, key, defaultValue);
}
double SaveCoreJson::GetDouble(const std::string& key, double defaultValue) {
    return LookUpSave(Maps().savesOfDouble, key, defaultValue);
}
std::int64_t SaveCoreJson::GetLong(const std::string& key, std::int64_t defaultValue) {
    return LookUpSave(Maps().savesOfLong, key, defaultValue);
}
std::string SaveCoreJson::GetString(const std::string& key, const std::string& defaultValue) {
    return LookUpSave(Maps().savesOfString, key, defaultValue);
}

SaveBytes SaveCoreJson::GetMagicHead() { return MagicHeads::Bytes(MagicHeads::Json); }

void SaveCoreJson::CloseAndDispose(DisposedCallback disposed) {
    if (disposed) disposed(nullptr, DisposedEventArgs{});
}

std::shared_ptr<SaveCoreCache> SaveCoreJson::ConvertToCacheFormat() { throw NotImplementedError(); }

void SaveCoreJson::ClearCurrentData() { engine::Log::Error("清除数据未实现"); }

}  // namespace Ridgefell
