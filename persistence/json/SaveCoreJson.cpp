/*
 * Holds the save values in five typed maps and moves them to and from one encrypted file. Init
 * derives the key through SwitchTo, starts with fresh maps and lets Load decrypt and parse the
 * file into them. The Save methods for single values check that Init succeeded, change a map
 * through the matching Cache method and call Save, which serialises, encrypts and replaces the
 * whole file. The loaded flag guards the file: while it is false, reads and Cache calls work on
 * memory but nothing is written.
 */
#include "persistence/json/SaveCoreJson.h"

#include <cmath>
#include <filesystem>
#include <openssl/evp.h>
#include <system_error>

#include "foundations/crypto/CipherTransform.h"
#include "foundations/text/TextEncoding.h"
#include "foundations/text/WhiteSpace.h"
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

// Keys and texts are kept as valid UTF-8 (invalid bytes become U+FFFD), so the JSON writer can
// always write them and the file always reads back.
std::string ValidText(const std::string& text) { return TextEncoding::ToUtf8(text, "UTF-8"); }

// The buffer starts at the largest digest size and is cut to the real length, 32 bytes for
// SHA-256, which is the key size AES-256 needs.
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

}  // namespace

// password copies the member defaultPassword, which is declared and so initialised before it; the
// settings text has been moved from by then. aesKey stays empty until SwitchTo derives it.
SaveCoreJson::SaveCoreJson(SaveCoreJsonSettings settings)
    : defaultPassword(std::move(settings.defaultPassword)), password(defaultPassword), salt(std::move(settings.salt)) {}

std::string SaveCoreJson::savefilePath() const {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / savefileName).string();
}

// Touches neither the maps nor the loaded flag, so after a successful Init the next Save puts the
// values in memory into the new file, replacing its content. A blank password selects
// defaultPassword.
void SaveCoreJson::SwitchTo(const std::string& fileName, const std::string& newPassword) {
    savefileName = fileName;
    password = WhiteSpace::IsBlank(newPassword) ? defaultPassword : newPassword;
    // The key must be derived again whenever password or salt changes; assigning those members
    // alone leaves the old key in use.
    aesKey = Sha256(password + salt);
}

void SaveCoreJson::Init(const std::string& fileName, const std::string& newPassword) {
    SwitchTo(fileName, newPassword);
    saves = std::make_unique<SavesJson>();
    // Stays false while Load runs, so an exception from it leaves the store barred from writing
    // and the unread file cannot be overwritten with partial maps.
    loaded = false;
    const std::string path = savefilePath();
    std::error_code error;
    if (std::filesystem::exists(path, error)) Load(path);
    loaded = true;
}

void SaveCoreJson::Load(const std::string& path) {
    try {
        const std::string raw = engine::WholeFile::Read(path, engine::FileKind::Save);
        const SaveBytes bytes(raw.begin(), raw.end());
        // Guards the subtraction below: the sizes are unsigned, so a file shorter than the head
        // would wrap to a huge length.
        if (bytes.size() < HeadLength) throw std::runtime_error("the file is shorter than its head");
        Vostra::CipherTransform cipher(Vostra::CipherDirection::Decrypt, Vostra::CipherMode::ECB,
                                       Vostra::CipherPadding::PKCS7, aesKey);
        SaveBytes body = cipher.Transform(bytes.data() + HeadLength, bytes.size() - HeadLength);
        SaveJsonBody::Read(std::string(body.begin(), body.end()), *saves);
    } catch (const std::exception& error) {
        // Read, decryption and parse errors all end here and leave as one exception type, so
        // callers of Init need a single handler.
        std::string message = "The save file " + path + " does not load (" + error.what() +
                              "); it stays as it is and the store writes nothing until an Init succeeds";
        engine::Log::Error(message);
        throw SaveFileNotLoadedError(message);
    }
}

// Every access to the maps passes through here, so use before Init raises an error instead of
// following a null pointer. The reference is to the live maps, and the next Init replaces them.
SavesJson& SaveCoreJson::Maps() {
    if (!saves) throw SaveStoreNotReadyError("SaveCoreJson is used before Init");
    return *saves;
}

// The head goes in front unencrypted, which is why Load skips it before decrypting. Cipher, mode,
// padding and key must match those in Load, or existing files no longer open.
SaveBytes SaveCoreJson::GetSaveDataRaw() {
    std::string body = SaveJsonBody::Write(Maps());
    Vostra::CipherTransform cipher(Vostra::CipherDirection::Encrypt, Vostra::CipherMode::ECB,
                                   Vostra::CipherPadding::PKCS7, aesKey);
    SaveBytes encrypted = cipher.Transform(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    SaveBytes file = GetMagicHead();
    file.insert(file.end(), encrypted.begin(), encrypted.end());
    return file;
}

void SaveCoreJson::RequireLoaded() {
    // Called for its check alone, so that use before Init gets its own message, apart from that of
    // a failed load.
    Maps();
    if (!loaded) throw SaveStoreNotReadyError("SaveCoreJson writes nothing: its file did not load at Init");
}

void SaveCoreJson::Save() {
    RequireLoaded();
    // The complete file is built in memory first, so an error while serialising or encrypting
    // comes before the disk is touched.
    SaveBytes file = GetSaveDataRaw();
    engine::AtomicFile::Write(savefilePath(), std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

// The Cache methods do not ask for a loaded file, so they also work after a failed Init, though
// their values cannot be saved then.
void SaveCoreJson::CacheInt(const std::string& key, int value) { Maps().savesOfInt[ValidText(key)] = value; }
void SaveCoreJson::CacheFloat(const std::string& key, float value) {
    if (!Refused(key, value)) Maps().savesOfFloat[ValidText(key)] = value;
}
void SaveCoreJson::CacheDouble(const std::string& key, double value) {
    if (!Refused(key, value)) Maps().savesOfDouble[ValidText(key)] = value;
}
void SaveCoreJson::CacheLong(const std::string& key, std::int64_t value) {
    Maps().savesOfLong[ValidText(key)] = value;
}
void SaveCoreJson::CacheString(const std::string& key, const std::string& value) {
    Maps().savesOfString[ValidText(key)] = ValidText(value);
}

void SaveCoreJson::SaveInt(const std::string& key, int value) {
    // Checked before the map changes, so a save that is not allowed leaves memory as it was; Save
    // alone would notice only after the change.
    RequireLoaded();
    CacheInt(key, value);
    Save();
}
void SaveCoreJson::SaveFloat(const std::string& key, float value) {
    RequireLoaded();
    // Returns early so that a refused value causes no rewrite of the file and only one log entry.
    // CacheFloat repeats the test for its direct callers.
    if (Refused(key, value)) return;
    CacheFloat(key, value);
    Save();
}
void SaveCoreJson::SaveDouble(const std::string& key, double value) {
    RequireLoaded();
    if (Refused(key, value)) return;
    CacheDouble(key, value);
    Save();
}
void SaveCoreJson::SaveLong(const std::string& key, std::int64_t value) {
    RequireLoaded();
    CacheLong(key, value);
    Save();
}
void SaveCoreJson::SaveString(const std::string& key, const std::string& value) {
    RequireLoaded();
    CacheString(key, value);
    Save();
}

int SaveCoreJson::GetInt(const std::string& key, int defaultValue) {
    // Each value kind has its own map, so a key saved as an int is not found by GetFloat or
    // GetLong, and the same key can hold one value of each kind.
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
    // No file handle is kept between calls, so there is nothing to wait for. The maps stay usable
    // afterwards.
    if (disposed) disposed(nullptr, DisposedEventArgs{});
}

std::shared_ptr<SaveCoreCache> SaveCoreJson::ConvertToCacheFormat() { throw NotImplementedError(); }

void SaveCoreJson::ClearCurrentData() { engine::Log::Error("清除数据未实现"); }

}  // namespace Ridgefell
