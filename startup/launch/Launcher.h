#pragma once
// Starts the launch-time services when the launch scene starts: hands the install-referrer
// key to the install facts, then starts remote configuration and the product-analytics gate.

#include <string>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Demo1::Runtime {

class Launcher : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

protected:
    void Start() override;

private:
    bool useLocalData = false;
    // Hexadecimal key of the install-referrer campaign record.
    std::string decryptionKey;
};

}  // namespace Demo1::Runtime
