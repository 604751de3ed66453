#include "framework/audio/FrameworkDispatcher.h"

#include <atomic>

namespace Microsoft::Xna::Framework {

namespace {

std::atomic<std::uint64_t>& UpdateCount()
{
    static std::atomic<std::uint64_t> count{0};
    return count;
}

}  // namespace

// No sound or media services exist yet, so a pass only counts itself.
void FrameworkDispatcher::Update()
{
    UpdateCount().fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t FrameworkDispatcher::GetUpdateCountEXT()
{
    return UpdateCount().load(std::memory_order_relaxed);
}

}  // namespace Microsoft::Xna::Framework
