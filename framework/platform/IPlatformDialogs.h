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

// Receives the chosen paths; empty when the dialog was cancelled or failed.
// May be called on another thread, after the dialog call has returned.
using FileDialogCallback = std::function<void(const std::vector<std::string>& paths)>;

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
