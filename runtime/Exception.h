#pragma once

#include <exception>
#include <map>
#include <string>

namespace System {

// Root of the runtime's exceptions. It is a std::exception (not an Object), so
// any failure can also be caught as a standard exception whose what() is the message.
class Exception : public std::exception {
public:
    static constexpr int HResult = static_cast<int>(0x80131500);

    Exception();
    explicit Exception(const char* message);
    explicit Exception(const std::string& message);
    Exception(const std::string& message, std::exception_ptr inner);
    Exception(const Exception& other) = default;
    Exception& operator=(const Exception& other) = default;
    ~Exception() override = default;

    const char* what() const noexcept override;
    virtual const std::string& getMessageProperty() const;
    virtual const std::string& getHelpLinkProperty() const;
    virtual void setHelpLinkProperty(const std::string& helpLink);
    virtual const std::string& getSourceProperty() const;
    virtual void setSourceProperty(const std::string& source);

    std::exception_ptr getInnerExceptionProperty() const { return inner_; }
    int getHResultProperty() const { return hresult_; }
    void setHResultProperty(int hresult) { hresult_ = hresult; }
    std::map<std::string, std::string>& getDataProperty() { return data_; }
    const std::map<std::string, std::string>& getDataProperty() const { return data_; }
    // No stack trace is captured.
    const std::string& getStackTraceProperty() const;

protected:
    // Constructors taking C strings treat null as empty text.
    static std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

private:
    std::string message_;
    std::exception_ptr inner_;
    std::map<std::string, std::string> data_;
    std::string source_;
    std::string helpLink_;
    int hresult_ = HResult;
};

}  // namespace System
