#pragma once
// Keys in the framework's settings shared by the start-up procedures, the download manager,
// the analytics entry and the scripts.

#include <string>

namespace Ridgefell {

class ProcedureConst {
public:
    ProcedureConst() = delete;

    // The player's A/B tag (text, empty when none).
    static inline const std::string UserTestTagKey = "UserTestTag";
    // The application version at which the tag was assigned (text).
    static inline const std::string UserTestTagVersionKey = "UserTestTagVersion";
    // The internal game version whose base archive was unpacked (int, default 0).
    static inline const std::string UnzipedBaseVersionKey = "UnzipedBaseVersion";
    // A background download of all resources has finished (bool, default false).
    static inline const std::string DownloadCompleteKey = "DownloadComplete";
    // The player is new (bool, default true); written by the scripts.
    static inline const std::string NewUserKey = "NewUser";
};

}  // namespace Ridgefell
