/*
 * Stores JSON objects as encrypted text files and reads them back, with a few file system helpers
 * beside that. Saving runs object, compact JSON, AES, Base64 and file in that order, and loading
 * undoes the steps from the other end. Both directions build their cipher in EcbTransform and use
 * M_KEY, so a change to either one makes existing files unreadable.
 */
#include "foundations/crypto/SaveHelper.h"

#include <filesystem>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/BuiltInKeys.h"
#include "foundations/crypto/CipherTransform.h"
#include "foundations/crypto/PlainBytes.h"
#include "foundations/text/TextEncoding.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"

namespace Ridgefell {
namespace {

Vostra::CipherTransform EcbTransform(Vostra::CipherDirection direction, const std::string& key) {
    return Vostra::CipherTransform(direction, Vostra::CipherMode::ECB, Vostra::CipherPadding::PKCS7,
                                   Vostra::ToBytes(key));
}


}  // namespace

// Filled during static initialisation, so static initialisers in other source files must not save
// or load data.
const std::string SaveHelper::M_KEY = BuiltInKeys::kDataFileKey;

bool SaveHelper::IsFileExist(const std::string& filePath) {
    // The error_code form keeps this call from throwing. A status that cannot be read counts as
    // not existing, so the answer is then false.
    std::error_code error;
    const auto status = std::filesystem::status(filePath, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool SaveHelper::IsDirectoryExists(const std::string& filePath) {
    std::error_code error;
    return std::filesystem::is_directory(filePath, error);
}

void SaveHelper::CreateFile(const std::string& fileName, const std::string& content) {
    engine::AtomicFile::Write(fileName, content);
}

void SaveHelper::CreateDirectory(const std::string& filePath) {
    std::filesystem::create_directories(filePath);
}

std::string SaveHelper::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
    return Vostra::Base64::Encode(
        EcbTransform(Vostra::CipherDirection::Encrypt, pKey).Transform(Vostra::ToBytes(pString)));
}

std::string SaveHelper::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
    const Vostra::CipherTransform decryptor = EcbTransform(Vostra::CipherDirection::Decrypt, pKey);
    return Vostra::PlainBytes::ToUtf8Text(decryptor.Transform(Vostra::Base64::Decode(pString)));
}

std::string SaveHelper::SerializeObject(const nlohmann::ordered_json& obj) { return obj.dump(); }

nlohmann::json SaveHelper::DeserializeObject(const std::string& json) {
    return engine::BoundedJson::ParseOrThrow(json);
}

// The object {"a":1} is 7 bytes of JSON, which PKCS#7 fills up to 16, so the file holds 24 Base64
// characters.
void SaveHelper::SaveData(const std::string& fileName, const nlohmann::ordered_json& pObject) {
    engine::AtomicFile::Write(fileName, RijndaelEncrypt(SerializeObject(pObject), M_KEY));
}

std::optional<nlohmann::json> SaveHelper::LoadData(const std::string& str, bool isFile) {
    // A missing path or a folder is the one case answered with nullopt; damaged content raises an
    // error instead, so callers can tell the two apart.
    if (isFile && !IsFileExist(str)) return std::nullopt;
    const std::string encrypted = isFile ? TextEncoding::DecodeText(engine::WholeFile::Read(str, engine::FileKind::Save), "UTF-8") : str;
    return DeserializeObject(RijndaelDecrypt(encrypted, M_KEY));
}

std::map<std::string, engine::TimelineOutput> SaveHelper::GetPlayableAsset(const engine::TimelineAsset& playableAsset) {
    std::map<std::string, engine::TimelineOutput> outputs;
    // try_emplace leaves an existing entry alone, so a later output with a repeated name is
    // dropped.
    for (const engine::TimelineOutput& output : playableAsset.outputs()) outputs.try_emplace(output.name, output);
    return outputs;
}

}  // namespace Ridgefell
