#pragma once

#include "runtime/IOException.h"
#include <exception>
#include <string>

namespace System::IO {

class FileNotFoundException : public IOException {
public:
    static constexpr int HResult = static_cast<int>(0x80070002);

    FileNotFoundException();
    explicit FileNotFoundException(const char* message);
    explicit FileNotFoundException(const std::string& message);
    FileNotFoundException(const std::string& message, std::exception_ptr inner);
    FileNotFoundException(const std::string& message, const std::string& fileName);
    FileNotFoundException(const std::string& message, const std::string& fileName, std::exception_ptr inner);

    const std::string& getFileNameProperty() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace System::IO
