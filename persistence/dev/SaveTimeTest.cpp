/*
 * Measures what repeated saves through VoPrefs cost: Start initialises the store, and a space
 * press runs the five timings inside one Update, so with the default SaveFreq that frame lasts
 * until 5 x 6000 = 30000 saves are done.
 */
#include "persistence/dev/SaveTimeTest.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <utility>

#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"

using Ridgefell::VoPrefs;

void SaveTimeTest::Start() { VoPrefs::Init(); }

void SaveTimeTest::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) TimeSaves();
}

void SaveTimeTest::TimeSaves() {
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"Int 保存时间 {0}", [this] { VoPrefs::SaveInt(INTKEY, 1); }},
        {"Float 保存时间 {0}", [this] { VoPrefs::SaveFloat(INTKEY, 1.0f); }},
        {"Double 保存时间 {0}", [this] { VoPrefs::SaveDouble(INTKEY, 1.0); }},
        {"String 保存时间 {0}", [this] { VoPrefs::SaveString(INTKEY, "1"); }},
        {"Long 保存时间 {0}", [this] { VoPrefs::SaveLong(INTKEY, 1); }},
    };
    for (const auto& [format, save] : kinds) {
        auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < SaveFreq; ++i) save();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        // The pattern comes from the table at run time, so it needs fmt::runtime; fmt checks plain
        // patterns at compile time.
        engine::Log::Error(fmt::format(fmt::runtime(format), engine::NumberText::FormatRoundTrip(elapsed.count())));
    }
}
