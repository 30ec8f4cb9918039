/*
 * Checks the store that keeps its saves in memory: separate values for each kind, the calls that
 * empty it, the operations that make sense only with a file, and the error raised before Init. The
 * tests take an initialised store from ReadyCache, except the one that needs it uninitialised.
 */
#include <gtest/gtest.h>

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/core/SaveErrors.h"
#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

std::shared_ptr<SaveCoreCache> ReadyCache() {
    auto cache = std::make_shared<SaveCoreCache>();
    cache->Init("", "");
    return cache;
}

TEST(SaveCoreCache, KindsAreSeparateNameSpacesAndTheLastSaveWins) {
    auto cache = ReadyCache();
    cache->SaveInt("k", 1);
    cache->SaveInt("k", 2);
    cache->SaveString("k", "text");
    cache->SaveFloat("k", 1.5f);
    cache->SaveDouble("k", 2.25);
    // 2^40 does not fit in 32 bits, so a long narrowed to an int would show.
    cache->SaveLong("k", 1LL << 40);
    EXPECT_EQ(cache->GetInt("k", 0), 2);
    EXPECT_EQ(cache->GetString("k", ""), "text");
    EXPECT_EQ(cache->GetFloat("k", 0), 1.5f);
    EXPECT_EQ(cache->GetDouble("k", 0), 2.25);
    EXPECT_EQ(cache->GetLong("k", 0), 1LL << 40);
    EXPECT_EQ(cache->GetInt("K", 7), 7) << "keys are case-sensitive";
}

TEST(SaveCoreCache, ClearCurrentDataAndInitEmptyTheMaps) {
    auto cache = ReadyCache();
    cache->SaveInt("a", 1);
    cache->ClearCurrentData();
    EXPECT_EQ(cache->GetInt("a", -1), -1);
    cache->SaveString("b", "x");
    // Init on a store already in use starts it afresh, so calling it a second time loses whatever
    // was saved before.
    cache->Init("ignored", "ignored");
    EXPECT_EQ(cache->GetString("b", "none"), "none");
}

TEST(SaveCoreCache, OperationsWithoutAFile) {
    auto cache = ReadyCache();
    engine::LogCapture log;
    EXPECT_THROW(cache->GetSaveDataRaw(), NotImplementedError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "缓存形式存档无法转换成二进制形式"));
    // The store is already in cache form, so the conversion hands back the same object, not a
    // copy.
    EXPECT_EQ(cache->ConvertToCacheFormat(), cache);
    bool called = false;
    cache->CloseAndDispose([&](const void*, const DisposedEventArgs&) { called = true; });
    // Closing does not report back through the callback, so a caller must not wait for it with
    // this store.
    EXPECT_FALSE(called);
    EXPECT_TRUE(cache->RawSavefileContainsHead());
    auto head = cache->GetMagicHead();
    EXPECT_EQ(std::string(head.begin(), head.end()), "K7Save.V005DATA:");
}

TEST(SaveCoreCache, UseBeforeInitRaisesADefinedError) {
    SaveCoreCache cache;
    EXPECT_THROW(cache.GetInt("a", 0), SaveStoreNotReadyError);
    EXPECT_THROW(cache.SaveString("a", "b"), SaveStoreNotReadyError);
}

}  // namespace
}  // namespace Ridgefell
