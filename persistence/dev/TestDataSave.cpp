/*
 * Smoke test of VoPrefs: Init comes before the saves, and the read back should log 234, not the
 * default 0.
 */
#include "persistence/dev/TestDataSave.h"

#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"

using Ridgefell::VoPrefs;

void TestDataSave::Start() {
    VoPrefs::Init();
    VoPrefs::SaveInt("test_int", 123);
    VoPrefs::SaveInt("test_int_2", 234);
    VoPrefs::SaveFloat("test_float", 1.23f);
    engine::Log::Error(engine::NumberText::FormatInteger(VoPrefs::GetInt("test_int_2", 0)));
}
