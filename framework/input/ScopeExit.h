#pragma once

#include <utility>

namespace Microsoft::Devices::Sensors::Detail {

// Runs a function when it leaves scope, also when an exception passes.
template <typename F>
class ScopeExit {
public:
    explicit ScopeExit(F function) : function_(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function_(); }

private:
    F function_;
};

}  // namespace Microsoft::Devices::Sensors::Detail
