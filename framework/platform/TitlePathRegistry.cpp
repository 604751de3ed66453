#include "framework/platform/TitlePathRegistry.h"

#include <mutex>
#include <utility>

namespace VRA::Internal {

namespace {

std::optional<std::string>& TitlePathValue()
{
    static std::optional<std::string> value;
    return value;
}

std::mutex& TitlePathMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void SetTitlePath(std::string path)
{
    const std::lock_guard<std::mutex> lock(TitlePathMutex());
    TitlePathValue() = std::move(path);
}

std::optional<std::string> TryGetTitlePath()
{
    const std::lock_guard<std::mutex> lock(TitlePathMutex());
    return TitlePathValue();
}

}  // namespace VRA::Internal
