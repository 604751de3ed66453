#pragma once

#include "framework/platform/IPlatformDialogs.h"
#include "framework/platform/sdl3compat/SdlDialog.h"

namespace VRA::Platform::Sdl3 {

class Sdl3Dialogs final : public IPlatformDialogs {
public:
    void ShowMessageBox(MessageBoxSeverity severity, const std::string& title, const std::string& message,
        const IPlatformWindow* window) override;
    std::int32_t ShowMessageBoxWithButtons(MessageBoxSeverity severity, const std::string& title,
        const std::string& message, const std::vector<std::string>& buttons, const IPlatformWindow* window) override;
    void ShowOpenFileDialog(FileDialogCallback callback, const std::vector<FileDialogFilter>& filters,
        const std::string& defaultLocation, bool allowMany, const IPlatformWindow* window) override;
    void ShowSaveFileDialog(FileDialogCallback callback, const std::vector<FileDialogFilter>& filters,
        const std::string& defaultLocation, const IPlatformWindow* window) override;
    void ShowOpenFolderDialog(FileDialogCallback callback, const std::string& defaultLocation, bool allowMany,
        const IPlatformWindow* window) override;

    // Button i has id i; the first answers Return, the last Escape.
    static std::vector<Sdl::MessageBoxButtonData> DescribeButtons(const std::vector<std::string>& buttons);
    static std::uint32_t SeverityFlag(MessageBoxSeverity severity);
};

}  // namespace VRA::Platform::Sdl3
