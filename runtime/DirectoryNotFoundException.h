#pragma once

#include "runtime/IOException.h"
#include <exception>
#include <string>

namespace System::IO {

class DirectoryNotFoundException : public IOException {
public:
    static constexpr int HResult = static_cast<int>(0x80070003);

    DirectoryNotFoundException();
    explicit DirectoryNotFoundException(const char* message);
    explicit DirectoryNotFoundException(const std::string& message);
    DirectoryNotFoundException(const std::string& message, std::exception_ptr inner);
    DirectoryNotFoundException(const std::string& message, const std::string& directoryPath);
    DirectoryNotFoundException(const std::string& message, const std::string& directoryPath, std::exception_ptr inner);

    const std::string& getDirectoryPathProperty() const { return directoryPath_; }

private:
    std::string directoryPath_;
};

}  // namespace System::IO
