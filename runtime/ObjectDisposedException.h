#pragma once

#include "runtime/InvalidOperationException.h"

#include <exception>
#include <string>

namespace System {

class ObjectDisposedException : public InvalidOperationException {
public:
    static constexpr int HResult = static_cast<int>(0x80131622);

    ObjectDisposedException();
    explicit ObjectDisposedException(const char* objectName);
    explicit ObjectDisposedException(const std::string& objectName);
    ObjectDisposedException(const char* objectName, const char* message);
    ObjectDisposedException(const std::string& objectName, const std::string& message);
    ObjectDisposedException(const std::string& message, std::exception_ptr inner);

    const std::string& getObjectNameProperty() const { return objectName_; }

    static std::string BuildMessage(const std::string& objectName, const std::string& message);
    static void ThrowIf(bool condition, const char* objectName);
    static void ThrowIf(bool condition, const std::string& objectName);

private:
    std::string objectName_;
};

}  // namespace System
