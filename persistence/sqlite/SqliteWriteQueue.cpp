#include "persistence/sqlite/SqliteWriteQueue.h"

#include <fmt/format.h>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

constexpr int MainThreadLockTries = 50;
constexpr int WriterLockTries = 50;
constexpr auto WriterLockPause = std::chrono::milliseconds(5);

using WriteFailures = std::vector<std::pair<const QueuedWrite*, std::string>>;

// Runs every write of the batch in order; a failing one is noted and skipped. False when SQLite
// ended the surrounding transaction itself (disk full, I/O error), which undoes the writes
// before the failure and would run the rest outside any transaction.
bool WriteEach(SaveDatabase& database, const std::deque<QueuedWrite>& batch, bool inTransaction,
               WriteFailures& failures) {
    for (const QueuedWrite& write : batch) {
        auto failure = database.Write(write.table, write.name, write.value);
        if (!failure) continue;
        failures.emplace_back(&write, failure->message);
        if (inTransaction && !database.InTransaction()) return false;
    }
    return true;
}

// The batch's writes first, then each error.
void LogFailures(const std::deque<QueuedWrite>& batch, const WriteFailures& failures) {
    std::string writes = fmt::format("A batch of {} saved writes was not written whole:", batch.size());
    for (const QueuedWrite& write : batch)
        writes += fmt::format("\ntable = {}, name = {}, value = {}", TableName(write.table), write.name, write.value);
    engine::Log::Error(writes);
    for (const auto& [write, error] : failures)
        engine::Log::Error(fmt::format("{} of {} was not written: {}", write->name, TableName(write->table), error));
}

}  // namespace

void ExecuteBatch(SaveDatabase& database, const std::deque<QueuedWrite>& batch) {
    if (batch.empty()) return;
    WriteFailures failures;
    std::optional<std::string> transactionFailure;
    if (auto failure = database.Begin()) transactionFailure = failure->message;
    else if (!WriteEach(database, batch, true, failures)) transactionFailure = failures.back().second;
    else if (auto failure = database.Commit()) transactionFailure = failure->message;
    if (transactionFailure) {
        // Nothing of the transaction stayed: every write runs again on its own, so each one that
        // can be written is kept.
        if (database.InTransaction()) database.Rollback();
        engine::Log::Warning(fmt::format("The transaction of {} saved writes failed ({}); writing them one by one",
                                         batch.size(), *transactionFailure));
        failures.clear();
        WriteEach(database, batch, false, failures);
    }
    if (!failures.empty()) LogFailures(batch, failures);
}

SqliteWriteQueue& SqliteWriteQueue::Shared() {
    static SqliteWriteQueue queue;
    return queue;
}

// Touching the log first makes it outlive this object (statics end in reverse order of
// construction), since the writer's end and the last writes may still log.
SqliteWriteQueue::SqliteWriteQueue() { engine::Log::RemoveListener(0); }

SqliteWriteQueue::~SqliteWriteQueue() {
    StopWriter();
    Replace(nullptr);
}

void SqliteWriteQueue::Enqueue(QueuedWrite write) {
    if (!connection) {
        engine::Log::Error("临时存储, 数据库还未开启, 临时加入失败表");
        lockFailCmd.push_back(std::move(write));
        return;
    }
    for (int attempt = 0; attempt < MainThreadLockTries; ++attempt) {
        if (!writeCmdMutex.try_lock()) continue;
        std::lock_guard held(writeCmdMutex, std::adopt_lock);
        for (auto& parked : lockFailCmd) writeCmd.push_back(std::move(parked));
        lockFailCmd.clear();
        writeCmd.push_back(std::move(write));
        return;
    }
    engine::Log::Warning("主线程等待超过50次");
    engine::Log::Info("写入锁失败, 临时加入失败表");
    lockFailCmd.push_back(std::move(write));
}

void SqliteWriteQueue::DiscardParked() {
    if (lockFailCmd.empty()) return;
    engine::Log::Warning(fmt::format("{} saves made while no save file was open are dropped", lockFailCmd.size()));
    lockFailCmd.clear();
}

const void* SqliteWriteQueue::Replace(std::unique_ptr<SaveDatabase> database) {
    std::lock_guard guard(connectionGuard);
    if (connection) DrainLocked();
    const void* closed = connection ? connection->handle() : nullptr;
    connection = std::move(database);
    return closed;
}

void SqliteWriteQueue::DrainLocked() {
    std::deque<QueuedWrite> batch;
    {
        std::lock_guard held(writeCmdMutex);
        batch.swap(writeCmd);
    }
    for (auto& parked : lockFailCmd) batch.push_back(std::move(parked));
    lockFailCmd.clear();
    ExecuteBatch(*connection, batch);
}

void SqliteWriteQueue::StartWriter() {
    if (WriteThread.joinable()) {
        engine::Log::Warning("强制结束旧的写入线程");
        StopWriter();
    }
    WriteThread = std::jthread([this](std::stop_token stop) { WriteSqliteThreadDo(stop); });
}

void SqliteWriteQueue::StopWriter() {
    if (!WriteThread.joinable()) return;
    WriteThread.request_stop();
    WriteThread.join();
    WriteThread = std::jthread();
}

void SqliteWriteQueue::WriteSqliteThreadDo(std::stop_token stop) {
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(sleepMutex);
            sleep.wait_for(lock, stop, WritePeriod, [] { return false; });
        }
        if (stop.stop_requested()) return;  // what is queued is written by whoever stopped us
        std::lock_guard guard(connectionGuard);
        if (!connection) continue;  // closed: the writes wait for the next connection
        std::deque<QueuedWrite> batch;
        if (!TakeQueued(batch)) {
            engine::Log::Warning("写值线程等待超过50次1");
            engine::Log::Warning("写值线程等待超过50次2");
            continue;
        }
        ExecuteBatch(*connection, batch);
    }
}

bool SqliteWriteQueue::TakeQueued(std::deque<QueuedWrite>& batch) {
    for (int attempt = 0; attempt < WriterLockTries; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(WriterLockPause);
        if (!writeCmdMutex.try_lock()) continue;
        std::lock_guard held(writeCmdMutex, std::adopt_lock);
        batch.swap(writeCmd);
        return true;
    }
    return false;
}

}  // namespace Ridgefell
