#include "framework/audio/FrameworkUpdates.h"

#include <array>

namespace VRA::Internal {

namespace {

// Constant-initialised, so a component may install during static
// initialisation in any order. Game-thread only.
constinit std::array<FrameworkUpdates::Function, FrameworkUpdates::SlotCount> g_frameworkUpdateSlots{};
constinit bool g_frameworkUpdateCalled = false;

}  // namespace

void FrameworkUpdates::Install(Slot slot, Function function)
{
    g_frameworkUpdateSlots.at(static_cast<std::size_t>(slot)) = function;
}

void FrameworkUpdates::RunInstalled()
{
    for (const Function function : g_frameworkUpdateSlots) {
        if (function != nullptr) {
            function();
        }
    }
}

bool FrameworkUpdates::UpdateCalledAtLeastOnce()
{
    return g_frameworkUpdateCalled;
}

void FrameworkUpdates::MarkUpdateCalled()
{
    g_frameworkUpdateCalled = true;
}

void FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(bool called)
{
    g_frameworkUpdateCalled = called;
}

}  // namespace VRA::Internal
