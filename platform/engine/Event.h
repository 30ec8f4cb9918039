#pragma once
// The engine's serialisable event: Event<T> takes one argument, Event<> none. Listeners set by
// scene data (the editor's list) run first, then the run-time listeners in the order added.
// Invoke works on a snapshot, so listeners may add or remove listeners while it runs; the
// changes take effect from the next Invoke. A listener is removed by the id it was added under,
// or by itself where it has an identity (ListenerIdentity: a script function made into a listener
// is known again as that function).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies run-time listeners for removal. Several registrations may share one id.
struct ListenerId {
    std::uint64_t value = 0;
    static ListenerId New() {
        static std::atomic<std::uint64_t> next{0};
        return ListenerId{++next};
    }
    bool operator==(const ListenerId&) const = default;
};

// How RemoveListener(listener) knows a listener again. A kind of callable with an identity of its
// own sets the reader for its listener shape; a listener it answers null for (or any listener
// while no reader is set) has no identity and is never found again.
template <class... Args>
struct ListenerIdentity {
    using Reader = const void* (*)(const std::function<void(Args...)>&);
    static inline Reader reader = nullptr;
    static const void* Of(const std::function<void(Args...)>& listener) {
        return reader ? reader(listener) : nullptr;
    }
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a run-time listener under a fresh id, which is returned.
    ListenerId AddListener(Listener listener) {
        ListenerId id = ListenerId::New();
        AddListener(id, std::move(listener));
        return id;
    }
    // Adds a run-time listener under the caller's id.
    void AddListener(ListenerId id, Listener listener) {
        Modify([&](List& list) { list.push_back({id, std::move(listener)}); });
    }
    // Removes every run-time registration under that id.
    void RemoveListener(ListenerId id) {
        Modify([&](List& list) {
            std::erase_if(list, [&](const Entry& entry) { return entry.id == id; });
        });
    }
    // Removes every run-time registration of that very listener (by its identity); a listener
    // without one removes nothing.
    void RemoveListener(const Listener& listener) {
        const void* identity = ListenerIdentity<Args...>::Of(listener);
        if (!identity) return;
        Modify([&](List& list) {
            std::erase_if(list, [&](const Entry& entry) { return ListenerIdentity<Args...>::Of(entry.listener) == identity; });
        });
    }
    // Removes the run-time listeners; those set by scene data stay.
    void RemoveAllListeners() { runtime_ = {}; }
    std::size_t listenerCount() const { return runtime_ ? runtime_->size() : 0; }

    // The listeners that scene data sets, replacing any set before.
    void SetEditorListeners(std::vector<Listener> listeners) {
        editor_ = std::make_shared<const std::vector<Listener>>(std::move(listeners));
    }
    std::size_t editorListenerCount() const { return editor_ ? editor_->size() : 0; }

    void Invoke(const Args&... args) const {
        const auto editor = editor_;
        const auto runtime = runtime_;
        if (editor)
            for (const auto& listener : *editor)
                if (listener) listener(args...);
        if (runtime)
            for (const auto& entry : *runtime)
                if (entry.listener) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    using List = std::vector<Entry>;

    // Copy on write: a running Invoke keeps the list it started with.
    template <class Change>
    void Modify(Change&& change) {
        auto list = runtime_ ? std::make_shared<List>(*runtime_) : std::make_shared<List>();
        change(*list);
        runtime_ = std::move(list);
    }

    std::shared_ptr<const std::vector<Listener>> editor_;
    std::shared_ptr<const List> runtime_;
};

// The events that components hold as parts of themselves (a click, a value change): never
// copied, so that everyone who reaches one, scripts included, reaches its very listeners.
class ActionEvent : public Event<> {
public:
    ActionEvent() = default;
    ActionEvent(const ActionEvent&) = delete;
    ActionEvent& operator=(const ActionEvent&) = delete;
};
class FloatEvent : public Event<float> {
public:
    FloatEvent() = default;
    FloatEvent(const FloatEvent&) = delete;
    FloatEvent& operator=(const FloatEvent&) = delete;
};

}  // namespace engine
