#include "runtime/ObjectDisposedException.h"

#include <utility>

namespace System {

namespace {

constexpr const char* kObjectDisposedDefaultMessage = "Cannot access a disposed object.";

}  // namespace

ObjectDisposedException::ObjectDisposedException()
    : InvalidOperationException(kObjectDisposedDefaultMessage)
{
    setHResultProperty(HResult);
}

ObjectDisposedException::ObjectDisposedException(const char* objectName)
    : ObjectDisposedException(TextOrEmpty(objectName))
{
}

ObjectDisposedException::ObjectDisposedException(const std::string& objectName)
    : ObjectDisposedException(objectName, std::string(kObjectDisposedDefaultMessage))
{
}

ObjectDisposedException::ObjectDisposedException(const char* objectName, const char* message)
    : ObjectDisposedException(TextOrEmpty(objectName), TextOrEmpty(message))
{
}

ObjectDisposedException::ObjectDisposedException(const std::string& objectName, const std::string& message)
    : InvalidOperationException(BuildMessage(objectName, message)), objectName_(objectName)
{
    setHResultProperty(HResult);
}

ObjectDisposedException::ObjectDisposedException(const std::string& message, std::exception_ptr inner)
    : InvalidOperationException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

std::string ObjectDisposedException::BuildMessage(const std::string& objectName, const std::string& message)
{
    if (objectName.empty()) {
        return message;
    }
    return message + "\nObject name: '" + objectName + "'.";
}

void ObjectDisposedException::ThrowIf(bool condition, const char* objectName)
{
    if (condition) {
        throw ObjectDisposedException(objectName);
    }
}

void ObjectDisposedException::ThrowIf(bool condition, const std::string& objectName)
{
    if (condition) {
        throw ObjectDisposedException(objectName);
    }
}

}  // namespace System
