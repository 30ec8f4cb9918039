#pragma once
// The shared state of the threaded SQLite store: one connection, the write queue that the main
// thread fills and the writer thread empties, the main thread's parked writes, and the writer.
//
// Locks: `connectionGuard` covers every use of `connection` (the writer holds it for a whole
// batch, so the main thread never closes the connection under a running batch);
// `writeCmdMutex` covers `writeCmd` and is taken by try-lock on the main thread's save path.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "persistence/sqlite/SaveDatabase.h"

namespace Ridgefell {

struct QueuedWrite {
    SaveTable table;
    std::string name;
    std::string value;  // invariant text
};

class SqliteWriteQueue {
public:
    static SqliteWriteQueue& Shared();
    ~SqliteWriteQueue();

    // Main thread: queues a write without waiting for the lock, parking it when the lock stays
    // busy or no connection is open.
    void Enqueue(QueuedWrite write);

    // Main thread, no connection open: drops the writes parked meanwhile, after a warning.
    void DiscardParked();

    // Main thread: makes `database` the connection, writing whatever was queued for the old
    // one into it first. Null closes. Returns the closed connection's handle (null if none).
    const void* Replace(std::unique_ptr<SaveDatabase> database);

    // Runs `use` on the open connection under the guard; false when none is open.
    template <typename Use>
    bool WithConnection(Use&& use) {
        std::lock_guard guard(connectionGuard);
        if (!connection) return false;
        use(*connection);
        return true;
    }
    // The same after every queued and parked write has been written (main thread).
    template <typename Use>
    bool WithDrainedConnection(Use&& use) {
        std::lock_guard guard(connectionGuard);
        if (!connection) return false;
        DrainLocked();
        use(*connection);
        return true;
    }
    bool IsOpen() const { return connection != nullptr; }  // main thread

    // Starts a writer with a fresh stop signal, ending a running one cooperatively first.
    void StartWriter();
    // Ends the writer (it finishes a batch in execution) and waits for it.
    void StopWriter();
    bool WriterRunning() const { return WriteThread.joinable(); }

    // The writer's period between batches.
    static constexpr auto WritePeriod = std::chrono::milliseconds(1000);

private:
    SqliteWriteQueue();

    void WriteSqliteThreadDo(std::stop_token stop);
    // Writer: takes the queued writes, trying the lock up to 50 times 5 ms apart.
    bool TakeQueued(std::deque<QueuedWrite>& batch);
    // Main thread, guard held: every queued and parked write, in order.
    void DrainLocked();

    std::mutex connectionGuard;
    std::unique_ptr<SaveDatabase> connection;
    std::mutex writeCmdMutex;
    std::deque<QueuedWrite> writeCmd;
    std::deque<QueuedWrite> lockFailCmd;  // main thread only
    std::mutex sleepMutex;
    std::condition_variable_any sleep;
    std::jthread WriteThread;  // last member: ended first on destruction
};

// One transaction; a failing write is skipped and the others stay. When the transaction itself
// fails (BEGIN or COMMIT fails, or SQLite ends it after a failed write), the writes run again one
// by one, each on its own. Failures are logged as the batch's writes, then each error.
void ExecuteBatch(SaveDatabase& database, const std::deque<QueuedWrite>& batch);

}  // namespace Ridgefell
