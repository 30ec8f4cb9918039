#include "services/device/AppInfo.h"

namespace Demo1::Runtime {

AppInfo& AppInfo::Instance() {
    static AppInfo instance;
    return instance;
}

}  // namespace Demo1::Runtime
