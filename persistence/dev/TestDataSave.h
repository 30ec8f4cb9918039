#pragma once
// Developer test component: on start, makes a few saves through VoPrefs and logs one read back.

#include "platform/engine/Component.h"

class TestDataSave : public engine::Component {
protected:
    void Start() override;
};
