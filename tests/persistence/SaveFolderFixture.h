/*
 * Gives each test engine paths inside its own temporary folder, so code that asks the engine for
 * the persistent data path writes where Persistent, ReadText and WriteText can reach it. A derived
 * fixture that overrides SetUp must call this one first, and one that overrides TearDown must call
 * this one last.
 */
#pragma once
// A fresh persistent-data folder per test, the shared settings stores closed around it, and a
// log capture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::SettingsStore::CloseShared();
        engine::ApplicationInfo info;
        info.persistentDataPath = folder.File("persistent");
        info.dataPath = folder.File("data/game");
        engine::Application::Configure(info);
    }
    void TearDown() override { engine::SettingsStore::CloseShared(); }

    std::string Persistent(const std::string& name) const { return folder.File("persistent/" + name); }

    // A file that cannot be opened reads as an empty string, just like an empty file.
    static std::string ReadText(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next read.
    static void WriteText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};
