#include "framework/platform/SdlGlobalStateLock.h"

namespace VRA::Platform::Sdl3 {

std::mutex& SdlGlobalStateMutex()
{
    static std::mutex* const mutex = new std::mutex();
    return *mutex;
}

std::atomic<std::thread::id>& SdlGlobalStateOwner()
{
    static std::atomic<std::thread::id>* const owner = new std::atomic<std::thread::id>();
    return *owner;
}

SdlGlobalStateLock::SdlGlobalStateLock()
{
    SdlGlobalStateMutex().lock();
    SdlGlobalStateOwner().store(std::this_thread::get_id());
}

SdlGlobalStateLock::~SdlGlobalStateLock()
{
    SdlGlobalStateOwner().store(std::thread::id());
    SdlGlobalStateMutex().unlock();
}

bool SdlGlobalStateLock::HeldByCurrentThread()
{
    return SdlGlobalStateOwner().load() == std::this_thread::get_id();
}

std::optional<SdlGlobalStateLock> SdlGlobalStateLock::UnlessHeld()
{
    if (HeldByCurrentThread()) {
        return std::nullopt;
    }
    return std::optional<SdlGlobalStateLock>(std::in_place);
}

}  // namespace VRA::Platform::Sdl3
