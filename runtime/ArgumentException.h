#pragma once

#include "runtime/SystemException.h"

#include <exception>
#include <string>

namespace System {

class ArgumentException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80070057);

    // Selects the constructor whose message already carries the parameter-name suffix.
    struct AlreadyComposedTag {};

    ArgumentException();
    explicit ArgumentException(const char* message);
    explicit ArgumentException(const std::string& message);
    ArgumentException(const std::string& message, std::exception_ptr inner);
    ArgumentException(const char* message, const char* paramName);
    ArgumentException(const std::string& message, const std::string& paramName);
    ArgumentException(const std::string& message, const std::string& paramName, std::exception_ptr inner);
    ArgumentException(const std::string& message, const std::string& paramName, AlreadyComposedTag);

    virtual const std::string& getParamNameProperty() const;

    static std::string AppendParamNameSuffix(const std::string& message, const std::string& paramName);
    static void ThrowIfNullOrEmpty(const std::string& argument, const std::string& paramName);
    static void ThrowIfNullOrWhiteSpace(const std::string& argument, const std::string& paramName);

private:
    std::string paramName_;
};

}  // namespace System
