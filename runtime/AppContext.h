#pragma once

#include <any>
#include <mutex>
#include <string>
#include <unordered_map>

namespace System {

// Process-wide named boolean switches. A data value held as the text "true" or
// "false" also counts as a switch.
class AppContext {
public:
    AppContext() = delete;

    static bool TryGetSwitch(const std::string& switchName, bool& isEnabled);
    static void SetSwitch(const std::string& switchName, bool isEnabled);
    static void SetData(const std::string& name, std::any value);

    // Forgets every switch and data value, as at start-up, so tests that share
    // a process can put back what they changed.
    static void ResetForTestingEXT();

private:
    static std::unordered_map<std::string, bool>& switches_();
    static std::unordered_map<std::string, std::any>& dataStore_();
    static std::mutex& mutex_();
};

}  // namespace System
