#pragma once
// A sample component that, when it starts, unpacks "base.zip" of the persistent data folder
// into the folder "Test" beside it (created first, also when there is no archive). Failures
// are those of ZipUtility::UnzipFile, logged by it; nothing is unpacked then. Main thread.

#include "platform/engine/Component.h"

class Test : public engine::Component {
public:
    Test() = default;

protected:
    void Start() override;
};
