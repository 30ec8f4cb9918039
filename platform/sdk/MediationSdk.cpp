/*
 * Decides the outcome of each load and show at once on the caller's thread, then queues the
 * matching listener calls for a single worker thread. Load and Show update the counters, readiness
 * and script under the worker's mutex, and post an event that carries the outcome by value. The
 * first event starts the thread, and events run in the order they were posted. Initialize must
 * come before loads and shows, since their events use the listener without a null test.
 */
#include "platform/sdk/MediationSdk.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace sdk {

namespace {

// The SDK's state and its worker, which runs queued events in order on its own thread.
class Worker {
public:
    ~Worker() { Stop(); }

    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        // Starts the thread for the first event, and again after Stop. The new thread needs the
        // mutex held here, so it cannot look at the queue before the event is in it.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        events_.push_back(std::move(event));
        // The worker and the WaitIdle callers share this condition variable. Waking only one could
        // pick a WaitIdle caller and leave the worker asleep.
        changed_.notify_all();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: Run removes an event before calling it, and busy_ covers
        // the one still being delivered. Waiting from inside an event would therefore never end.
        changed_.wait(lock, [this] { return events_.empty() && !busy_; });
    }
    // Lets a running event finish and drops those still queued. The join happens without the
    // mutex, because Run needs it to see stopping_ and return. It must not be called from an
    // event, as the worker cannot join itself. Clearing stopping_ lets a later Post start a new
    // thread.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        events_.clear();
        stopping_ = false;
        thread_ = std::thread();
    }

    std::mutex mutex_;  // also guards the SDK's state below
    MediationListener* listener = nullptr;
    std::string sdkKey;
    bool interstitialReady = false;
    bool rewardedReady = false;
    int failInterstitialLoads = 0;
    int failRewardedLoads = 0;
    MediationSdk::ShowOutcome nextShow = MediationSdk::ShowOutcome::ClosedWithReward;
    double nextRevenue = 0;
    // Indexed by the `rewarded` flag: 0 for interstitials, 1 for rewarded units.
    int loads[2] = {0, 0};
    int shows[2] = {0, 0};

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !events_.empty(); });
            if (stopping_) return;
            auto event = std::move(events_.front());
            events_.pop_front();
            busy_ = true;
            // Released while the event runs, because a listener may call Load, Show or a readiness
            // query, and each of them locks this non-recursive mutex.
            lock.unlock();
            event();
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    std::condition_variable changed_;
    std::deque<std::function<void()>> events_;
    std::thread thread_;
    bool busy_ = false;
    bool stopping_ = false;
};

Worker& State() {
    static Worker worker;
    return worker;
}

MediationAdInfo Info(const std::string& adUnitId, bool rewarded, double revenue = 0) {
    return {adUnitId, revenue, "SimulatedNetwork", rewarded ? "REWARDED" : "INTER"};
}

// The outcome is fixed here, so a later FailNextLoads does not alter an event already queued. The
// readiness flag also changes now, ahead of the event.
void Load(const std::string& adUnitId, bool rewarded) {
    auto& state = State();
    bool fails = false;
    {
        std::lock_guard lock(state.mutex_);
        ++state.loads[rewarded];
        int& failures = rewarded ? state.failRewardedLoads : state.failInterstitialLoads;
        // After FailNextLoads(true, 2), three rewarded loads find 2, 1 and 0: two fail, the third
        // succeeds and the count stays at 0.
        fails = failures > 0;
        if (fails) --failures;
        (rewarded ? state.rewardedReady : state.interstitialReady) = !fails;
    }
    state.Post([adUnitId, rewarded, fails] {
        MediationListener* listener = State().listener;
        if (rewarded) {
            fails ? listener->OnRewardedAdLoadFailed(adUnitId) : listener->OnRewardedAdLoaded(Info(adUnitId, true));
        } else {
            fails ? listener->OnInterstitialLoadFailed(adUnitId) : listener->OnInterstitialLoaded(Info(adUnitId, false));
        }
    });
}

void Show(const std::string& adUnitId, bool rewarded) {
    auto& state = State();
    MediationSdk::ShowOutcome outcome;
    double revenue = 0;
    {
        std::lock_guard lock(state.mutex_);
        ++state.shows[rewarded];
        (rewarded ? state.rewardedReady : state.interstitialReady) = false;
        outcome = state.nextShow;
        revenue = state.nextRevenue;
        // A script serves one show; the next one falls back to a reward and no revenue unless it
        // is set again.
        state.nextShow = MediationSdk::ShowOutcome::ClosedWithReward;
        state.nextRevenue = 0;
    }
    state.Post([adUnitId, rewarded, outcome, revenue] {
        MediationListener* listener = State().listener;
        const MediationAdInfo info = Info(adUnitId, rewarded, revenue);
        if (outcome == MediationSdk::ShowOutcome::DisplayFailed) {
            rewarded ? listener->OnRewardedAdDisplayFailed(info) : listener->OnInterstitialDisplayFailed(info);
            return;
        }
        if (!rewarded) {
            listener->OnInterstitialHidden(info);
            return;
        }
        // The reward, when there is one, arrives between displayed and hidden, so a listener knows
        // about it by the time the advert closes.
        listener->OnRewardedAdDisplayed(info);
        if (outcome == MediationSdk::ShowOutcome::ClosedWithReward) listener->OnRewardedAdReceivedReward(info);
        listener->OnRewardedAdHidden(info);
    });
}

}  // namespace

void MediationSdk::Initialize(const std::string& sdkKey, MediationListener& listener) {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex_);
        state.sdkKey = sdkKey;
        state.listener = &listener;
    }
    // Posted after the listener is stored, so the event finds it.
    state.Post([] { State().listener->OnSdkInitialized(); });
}

void MediationSdk::LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, false); }
void MediationSdk::LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, true); }
void MediationSdk::ShowInterstitial(const std::string& adUnitId) { Show(adUnitId, false); }
void MediationSdk::ShowRewardedAd(const std::string& adUnitId) { Show(adUnitId, true); }

// Readiness is kept per kind of unit, so the id plays no part.
bool MediationSdk::IsInterstitialReady(const std::string&) {
    std::lock_guard lock(State().mutex_);
    return State().interstitialReady;
}

bool MediationSdk::IsRewardedAdReady(const std::string&) {
    std::lock_guard lock(State().mutex_);
    return State().rewardedReady;
}

void MediationSdk::FailNextLoads(bool rewarded, int count) {
    std::lock_guard lock(State().mutex_);
    (rewarded ? State().failRewardedLoads : State().failInterstitialLoads) = count;
}

void MediationSdk::SetNextShow(ShowOutcome outcome, double revenue) {
    std::lock_guard lock(State().mutex_);
    State().nextShow = outcome;
    State().nextRevenue = revenue;
}

void MediationSdk::WaitIdle() { State().WaitIdle(); }

std::string MediationSdk::SdkKey() {
    std::lock_guard lock(State().mutex_);
    return State().sdkKey;
}

int MediationSdk::LoadCount(bool rewarded) {
    std::lock_guard lock(State().mutex_);
    return State().loads[rewarded];
}

int MediationSdk::ShowCount(bool rewarded) {
    std::lock_guard lock(State().mutex_);
    return State().shows[rewarded];
}

void MediationSdk::Reset() {
    auto& state = State();
    // The worker is stopped first, so no event is using the listener when it is cleared.
    state.Stop();
    std::lock_guard lock(state.mutex_);
    state.listener = nullptr;
    state.sdkKey.clear();
    state.interstitialReady = state.rewardedReady = false;
    state.failInterstitialLoads = state.failRewardedLoads = 0;
    state.nextShow = ShowOutcome::ClosedWithReward;
    state.nextRevenue = 0;
    state.loads[0] = state.loads[1] = 0;
    state.shows[0] = state.shows[1] = 0;
}

}  // namespace sdk
