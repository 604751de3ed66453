#include "framework/platform/DefaultWindowTitle.h"

#include "framework/platform/AssemblyInfo.h"

#include "runtime/NativePath.h"

#include <string>
#include <vector>

#include <unistd.h>

namespace VRA::Internal {

namespace {

// The path of the running executable, or empty when the system cannot tell.
std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    while (buffer.size() <= (1u << 20)) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length <= 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        // The answer may have been cut: ask again with room to spare.
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

}  // namespace

std::string WindowTitleFromExecutablePath(std::string_view path)
{
    // The title must be text: a path that is not UTF-8 throws the file-system
    // conversion error.
    System::IO::Detail::NativePath(path);
    const std::size_t separator = path.find_last_of("/\\");
    std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot >= 1) {
        name = name.substr(0, dot);
    }
    return name.empty() ? std::string("Game") : std::string(name);
}

std::string GetDefaultWindowTitle()
{
    const std::string& title = GetAssemblyTitleEXT();
    if (!title.empty()) {
        return title;
    }
    return WindowTitleFromExecutablePath(ExecutablePath());
}

}  // namespace VRA::Internal
