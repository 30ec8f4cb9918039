#pragma once
// A store with three products (a consumable, a non-consumable and a subscription) whose
// receipts are signed by a key pair made for the test run, the store's public key in the
// framework settings, and the purchase facade started on it. Each case starts from a fresh
// engine, store and save folder; Restart() simulates the next start of the game.

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "foundations/crypto/Base64.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/sdk/StoreSdk.h"
#include "services/iap/IapManager.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/TestKeys.h"

class IapTest : public ServicesTest {
protected:
    static const services_testing::TestKeyPair& StoreKeys() {
        static const auto keys = services_testing::TestKeyPair::Generate();
        return keys;
    }

    void SetUp() override {
        ServicesTest::SetUp();
        engine::ResetEngine();
        Ridgefell::VoPrefs::Init();
        sdk::StoreSdk::Reset();
        sdk::DesignEventSdk::Reset();
        Ridgefell::IapManager::Reset();
        engine::SettingsStore::Framework().SetString(Ridgefell::IapObj::storePublicKeySetting, StoreKeys().publicPem);
        sdk::StoreSdk::SetSigner([](const std::string& json) { return Vostra::Base64::Encode(StoreKeys().Sign(json)); });
        sdk::StoreSdk::SetPurchaseTime(NowMs());
        sdk::StoreSdk::SetProduct("coins", {"$4.99", "4.99", "USD", "Coins", "A bag of coins"});
        sdk::StoreSdk::SetProduct("noads", {"$0.99", "0.99", "USD", "No adverts", "No more adverts"});
        sdk::StoreSdk::SetProduct("vip", {"€2.50", "2.50", "EUR", "VIP", "VIP pass"});
        std::filesystem::create_directories(engine::Application::dataPath());
        WriteText(engine::Application::dataPath() + "/IAPProductCatalog.json",
                  R"({"products":[{"id":"coins","type":"Consumable"},{"id":"noads","type":"NonConsumable"},)"
                  R"({"id":"vip","type":"Subscription","storeIDs":[{"store":"GooglePlay","id":"vip.gp"}]}]})");
    }
    void TearDown() override {
        engine::ResetEngine();
        Ridgefell::IapManager::Reset();
        ServicesTest::TearDown();
    }

    static std::int64_t NowMs() {
        return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10'000;
    }

    Ridgefell::IapManager& Iap() { return *Ridgefell::IapManager::GetInstance(); }

    // Installs a success processor that records its calls.
    void RecordSuccesses() {
        Iap().SetProductSuccessProcessor([this](std::string id, std::string order, bool old) {
            successes.emplace_back(std::move(id), std::move(order), old);
        });
    }

    // The game starts again: a fresh scene and facade over the same store and save folder.
    void Restart() {
        engine::ResetEngine();
        Ridgefell::IapManager::Reset();
        engine::SettingsStore::CloseShared();
        Ridgefell::VoPrefs::Init();
    }

    // True when no log entry holds the text.
    bool NeverLogged(const std::string& text) const {
        for (const auto& entry : log.Entries())
            if (entry.message.find(text) != std::string::npos) return false;
        return true;
    }

    engine::FrameDriver driver;
    std::vector<std::tuple<std::string, std::string, bool>> successes;
};
