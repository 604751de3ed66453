#include "runtime/AppContext.h"

#include "runtime/ArgumentException.h"
#include "runtime/AsciiText.h"

#include <utility>

namespace System {

namespace {

std::string trimmedLowerAscii(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && detail::IsAsciiWhiteSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && detail::IsAsciiWhiteSpace(text[end - 1])) {
        --end;
    }
    std::string result = text.substr(begin, end - begin);
    for (char& c : result) {
        c = detail::ToAsciiLower(c);
    }
    return result;
}

// Checked before the lock: composing this message reads the switch table again.
void throwIfEmptyName(const std::string& switchName)
{
    if (switchName.empty()) {
        throw ArgumentException("The value cannot be an empty string.", "switchName");
    }
}

}  // namespace

std::unordered_map<std::string, bool>& AppContext::switches_()
{
    static std::unordered_map<std::string, bool> switches;
    return switches;
}

std::unordered_map<std::string, std::any>& AppContext::dataStore_()
{
    static std::unordered_map<std::string, std::any> data;
    return data;
}

std::mutex& AppContext::mutex_()
{
    static std::mutex mutex;
    return mutex;
}

bool AppContext::TryGetSwitch(const std::string& switchName, bool& isEnabled)
{
    throwIfEmptyName(switchName);
    std::lock_guard<std::mutex> lock(mutex_());

    const auto& switches = switches_();
    if (auto found = switches.find(switchName); found != switches.end()) {
        isEnabled = found->second;
        return true;
    }

    const auto& data = dataStore_();
    if (auto found = data.find(switchName); found != data.end()) {
        if (const auto* text = std::any_cast<std::string>(&found->second)) {
            const std::string word = trimmedLowerAscii(*text);
            if (word == "true" || word == "false") {
                isEnabled = word == "true";
                return true;
            }
        }
    }
    isEnabled = false;
    return false;
}

void AppContext::SetSwitch(const std::string& switchName, bool isEnabled)
{
    throwIfEmptyName(switchName);
    std::lock_guard<std::mutex> lock(mutex_());
    switches_()[switchName] = isEnabled;
}

void AppContext::SetData(const std::string& name, std::any value)
{
    throwIfEmptyName(name);
    std::lock_guard<std::mutex> lock(mutex_());
    dataStore_()[name] = std::move(value);
}

void AppContext::ResetForTestingEXT()
{
    std::lock_guard<std::mutex> lock(mutex_());
    switches_().clear();
    dataStore_().clear();
}

}  // namespace System
