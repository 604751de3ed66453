#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace System {

class Object;

// An event: subscribed handlers, each known by a token, called in the order of
// subscription.
//
// Not synchronised. The owner of an event serialises every Add, Remove,
// SetReplayHook and Raise on it; an event raised from a worker thread must be
// raised and subscribed to under the same lock, or on one thread. Re-entrant
// use from inside a handler or a replay hook on the same thread is safe:
// Raise calls a snapshot of the handlers, and Add re-reads the state after
// the hook has run.
template <typename TArgs>
class EventHandler {
public:
    using Handler = std::function<void(Object* sender, const TArgs& args)>;
    using ReplayHook = std::function<void(const Handler& handler)>;

    constexpr EventHandler() = default;
    // A copy owns its own state: it keeps calling the handlers held at the
    // moment of copying, whatever the original adds or removes later.
    EventHandler(const EventHandler& other) : state_(cloneState(other.state_)) {}
    EventHandler& operator=(const EventHandler& other)
    {
        if (this != &other) {
            state_ = cloneState(other.state_);
        }
        return *this;
    }
    EventHandler(EventHandler&&) noexcept = default;
    EventHandler& operator=(EventHandler&&) noexcept = default;
    ~EventHandler() = default;

    // Every call uses up a token, an empty handler's too. The replay hook runs
    // before the handler is listed; should it replace or clear the event, the
    // handler gets a token of the state it is stored in, so tokens stay unique.
    unsigned long long Add(Handler handler)
    {
        const std::shared_ptr<State> issuer = ensureStatePointer();
        unsigned long long token = issuer->nextToken++;
        if (!handler) {
            return token;
        }
        if (issuer->replayHook) {
            const ReplayHook hook = issuer->replayHook;
            hook(handler);
        }
        State& state = ensureState();
        if (&state != issuer.get()) {
            token = state.nextToken++;
        }
        state.handlers.emplace_back(token, std::move(handler));
        return token;
    }

    void operator+=(Handler handler) { Add(std::move(handler)); }

    void Remove(unsigned long long token)
    {
        if (!state_) {
            return;
        }
        std::erase_if(state_->handlers, [token](const auto& entry) { return entry.first == token; });
    }

    [[nodiscard]] bool HasHandlers() const noexcept { return state_ && !state_->handlers.empty(); }

    // Handlers may subscribe, unsubscribe or destroy the event's owner while
    // this runs: the calls go to a copy, and the event is not touched after it.
    void Raise(Object* sender, const TArgs& args) const
    {
        if (!state_ || state_->handlers.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = state_->handlers;
        for (const Entry& entry : snapshot) {
            entry.second(sender, args);
        }
    }

    // An empty hook switches replay off.
    void SetReplayHook(ReplayHook hook) { ensureState().replayHook = std::move(hook); }

private:
    using Entry = std::pair<unsigned long long, Handler>;

    struct State {
        std::vector<Entry> handlers;
        unsigned long long nextToken = 0;
        ReplayHook replayHook;
    };

    const std::shared_ptr<State>& ensureStatePointer()
    {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        return state_;
    }

    State& ensureState() { return *ensureStatePointer(); }

    // A fresh state, never the source's, so that a running Add that holds the
    // previous state can tell it was replaced.
    static std::shared_ptr<State> cloneState(const std::shared_ptr<State>& source)
    {
        return source ? std::make_shared<State>(*source) : nullptr;
    }

    std::shared_ptr<State> state_;
};

}  // namespace System
