#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace VRA::Input {

// A static event of the input classes. Raising calls a copy of the list, so
// callables may subscribe or unsubscribe while being called; a throwing
// callable ends the raise.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    std::uint64_t Add(Callback callback)
    {
        const std::uint64_t token = nextToken_++;
        subscriptions_.push_back({token, std::move(callback)});
        return token;
    }

    void Remove(std::uint64_t token)
    {
        std::erase_if(subscriptions_, [token](const Subscription& entry) { return entry.token == token; });
    }

    void Raise(Args... args) const
    {
        const std::vector<Subscription> copy = subscriptions_;
        for (const Subscription& entry : copy) {
            entry.callback(args...);
        }
    }

    // Tokens keep counting from where they were.
    void Clear() { subscriptions_.clear(); }

    bool empty() const { return subscriptions_.empty(); }

private:
    struct Subscription {
        std::uint64_t token;
        Callback callback;
    };

    std::vector<Subscription> subscriptions_;
    std::uint64_t nextToken_ = 1;
};

}  // namespace VRA::Input
