#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VRA::Platform {

class IPlatformWindow;

enum class MessageBoxSeverity : std::int32_t {
    Information = 0,
    Warning = 1,
    Error = 2,
};

struct FileDialogFilter {
    std::string Name;
    // Extensions separated by semicolons, for example "png;jpg".
    std::string Pattern;
};

// How a file dialog ended: the chosen paths (none when it was cancelled or
// failed), and whether it failed, with the platform's reason. Reads as the
// path list, so a callback that only wants the paths can take that instead.
struct FileDialogResult {
    std::vector<std::string> Paths;
    bool Failed = false;
    std::string Error;

    operator const std::vector<std::string>&() const { return Paths; }
};

// Called once per dialog, possibly on another thread and after the dialog
// call has returned.
using FileDialogCallback = std::function<void(const FileDialogResult& result)>;

// Modal message boxes and asynchronous file dialogs. A window, when given, is the parent.
class IPlatformDialogs {
public:
    virtual ~IPlatformDialogs() = default;

    virtual void ShowMessageBox(MessageBoxSeverity severity, const std::string& title, const std::string& message,
        const IPlatformWindow* window) = 0;
    // The index of the pressed button; -1 when the box was closed without one.
    virtual std::int32_t ShowMessageBoxWithButtons(MessageBoxSeverity severity, const std::string& title,
        const std::string& message, const std::vector<std::string>& buttons, const IPlatformWindow* window) = 0;
    virtual void ShowOpenFileDialog(FileDialogCallback callback, const std::vector<FileDialogFilter>& filters,
        const std::string& defaultLocation, bool allowMany, const IPlatformWindow* window) = 0;
    virtual void ShowSaveFileDialog(FileDialogCallback callback, const std::vector<FileDialogFilter>& filters,
        const std::string& defaultLocation, const IPlatformWindow* window) = 0;
    virtual void ShowOpenFolderDialog(FileDialogCallback callback, const std::string& defaultLocation,
        bool allowMany, const IPlatformWindow* window) = 0;
};

}  // namespace VRA::Platform
