#pragma once

#include <stdexcept>
#include <string>

namespace VRA::Platform {

// A failed platform call: names the operation and carries why it failed.
class PlatformException : public std::runtime_error {
public:
    PlatformException(const std::string& operation, const std::string& detail);
    explicit PlatformException(const std::string& operation);

    const std::string& GetOperation() const;
    const std::string& GetDetail() const;

protected:
    // For subclasses that compose their own message; the int only selects this overload.
    PlatformException(const std::string& message, const std::string& operation, int);

private:
    std::string operation_;
    std::string detail_;
};

}  // namespace VRA::Platform
