#pragma once
// Developer test component: each press of the space key times SaveFreq saves of each value kind
// through VoPrefs, all under the key INTKEY, and logs the seconds each kind took.

#include <string>

#include "platform/engine/Component.h"

class SaveTimeTest : public engine::Component {
public:
    std::string INTKEY = "INTKEY";
    int SaveFreq = 6000;

protected:
    void Start() override;
    void Update() override;

private:
    void TimeSaves();
};
