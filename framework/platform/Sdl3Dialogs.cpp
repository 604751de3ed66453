#include "framework/platform/Sdl3Dialogs.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/Sdl3Window.h"

#include <iostream>
#include <memory>

namespace VRA::Platform::Sdl3 {

namespace {

// What a pending file dialog owns until its result is delivered.
struct DialogContext {
    FileDialogCallback callback;
    std::string defaultLocation;
    std::vector<std::string> filterNames;
    std::vector<std::string> filterPatterns;
    std::vector<Sdl::DialogFileFilter> sdlFilters;
};

Sdl::Window* parentOf(const IPlatformWindow* window)
{
    const auto* sdlWindow = dynamic_cast<const Sdl3Window*>(window);
    return sdlWindow != nullptr ? sdlWindow->GetSdlWindow() : nullptr;
}

void requireCallback(const FileDialogCallback& callback, const char* operation)
{
    if (!callback) {
        throw PlatformException(operation, "no result callback was supplied");
    }
}

std::unique_ptr<DialogContext> makeContext(
    FileDialogCallback callback, const std::string& defaultLocation, const std::vector<FileDialogFilter>& filters)
{
    auto context = std::make_unique<DialogContext>();
    context->callback = std::move(callback);
    context->defaultLocation = defaultLocation;
    for (const FileDialogFilter& filter : filters) {
        context->filterNames.push_back(filter.Name);
        context->filterPatterns.push_back(filter.Pattern);
    }
    for (std::size_t i = 0; i < filters.size(); ++i) {
        context->sdlFilters.push_back(
            Sdl::DialogFileFilter{context->filterNames[i].c_str(), context->filterPatterns[i].c_str()});
    }
    return context;
}

const char* locationOrNone(const DialogContext& context)
{
    return context.defaultLocation.empty() ? nullptr : context.defaultLocation.c_str();
}

const Sdl::DialogFileFilter* filtersOrNone(const DialogContext& context)
{
    return context.sdlFilters.empty() ? nullptr : context.sdlFilters.data();
}

// Runs once per dialog, possibly on SDL's own thread. Nothing may unwind into
// SDL's C frames: a throwing callback is reported and stopped here.
void resultTrampoline(void* userdata, const char* const* fileList, int)
{
    const std::unique_ptr<DialogContext> context(static_cast<DialogContext*>(userdata));
    try {
        FileDialogResult result;
        // SDL reports an error with no list at all, a cancel with an empty one.
        if (fileList == nullptr) {
            result.Failed = true;
            result.Error = LastSdlError();
        }
        for (const char* const* entry = fileList; entry != nullptr && *entry != nullptr; ++entry) {
            result.Paths.emplace_back(*entry);
        }
        context->callback(result);
    } catch (const std::exception& e) {
        std::cerr << "VRA::Platform: a file dialog's result callback failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "VRA::Platform: a file dialog's result callback failed\n";
    }
}

}  // namespace

std::uint32_t Sdl3Dialogs::SeverityFlag(MessageBoxSeverity severity)
{
    switch (severity) {
    case MessageBoxSeverity::Warning: return Sdl::MESSAGEBOX_WARNING;
    case MessageBoxSeverity::Error: return Sdl::MESSAGEBOX_ERROR;
    default: return Sdl::MESSAGEBOX_INFORMATION;
    }
}

std::vector<Sdl::MessageBoxButtonData> Sdl3Dialogs::DescribeButtons(const std::vector<std::string>& buttons)
{
    std::vector<Sdl::MessageBoxButtonData> described;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Sdl::MessageBoxButtonData button;
        button.buttonID = static_cast<int>(i);
        button.text = buttons[i].c_str();
        if (i == 0) {
            button.flags |= Sdl::MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        if (i + 1 == buttons.size()) {
            button.flags |= Sdl::MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        described.push_back(button);
    }
    return described;
}

void Sdl3Dialogs::ShowMessageBox(
    MessageBoxSeverity severity, const std::string& title, const std::string& message, const IPlatformWindow* window)
{
    if (!Sdl::ShowSimpleMessageBox(SeverityFlag(severity), title.c_str(), message.c_str(), parentOf(window))) {
        throw PlatformException("ShowMessageBox", LastSdlError());
    }
}

std::int32_t Sdl3Dialogs::ShowMessageBoxWithButtons(MessageBoxSeverity severity, const std::string& title,
    const std::string& message, const std::vector<std::string>& buttons, const IPlatformWindow* window)
{
    constexpr const char* operation = "ShowMessageBoxWithButtons";
    if (buttons.empty()) {
        throw PlatformException(operation, "no buttons were supplied");
    }
    const std::vector<Sdl::MessageBoxButtonData> described = DescribeButtons(buttons);
    Sdl::MessageBoxData data;
    data.flags = SeverityFlag(severity);
    data.window = parentOf(window);
    data.title = title.c_str();
    data.message = message.c_str();
    data.numbuttons = static_cast<int>(described.size());
    data.buttons = described.data();
    int pressed = -1;
    if (!Sdl::ShowMessageBox(data, &pressed)) {
        throw PlatformException(operation, LastSdlError());
    }
    return pressed;
}

void Sdl3Dialogs::ShowOpenFileDialog(FileDialogCallback callback, const std::vector<FileDialogFilter>& filters,
    const std::string& defaultLocation, bool allowMany, const IPlatformWindow* window)
{
    requireCallback(callback, "ShowOpenFileDialog");
    auto context = makeContext(std::move(callback), defaultLocation, filters);
    DialogContext* pending = context.release();
    Sdl::ShowOpenFileDialog(resultTrampoline, pending, parentOf(window), filtersOrNone(*pending),
        static_cast<int>(pending->sdlFilters.size()), locationOrNone(*pending), allowMany);
}

void Sdl3Dialogs::ShowSaveFileDialog(FileDialogCallback callback, const std::vector<FileDialogFilter>& filters,
    const std::string& defaultLocation, const IPlatformWindow* window)
{
    requireCallback(callback, "ShowSaveFileDialog");
    auto context = makeContext(std::move(callback), defaultLocation, filters);
    DialogContext* pending = context.release();
    Sdl::ShowSaveFileDialog(resultTrampoline, pending, parentOf(window), filtersOrNone(*pending),
        static_cast<int>(pending->sdlFilters.size()), locationOrNone(*pending));
}

void Sdl3Dialogs::ShowOpenFolderDialog(
    FileDialogCallback callback, const std::string& defaultLocation, bool allowMany, const IPlatformWindow* window)
{
    requireCallback(callback, "ShowOpenFolderDialog");
    auto context = makeContext(std::move(callback), defaultLocation, {});
    DialogContext* pending = context.release();
    Sdl::ShowOpenFolderDialog(resultTrampoline, pending, parentOf(window), locationOrNone(*pending), allowMany);
}

}  // namespace VRA::Platform::Sdl3
