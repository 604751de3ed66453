#pragma once

#include <string>
#include <string_view>

namespace Microsoft::Xna::Framework {

// The folder that holds the title's read-only files: the platform's base
// path, else the working folder. Found on first use, or set by a host.
// Main thread only.
class TitleLocation {
public:
    TitleLocation() = delete;

    static const std::string& Path();
    static const std::string& getPathProperty();
    // Taken as given, unchecked; also published to the title-path registry.
    static void setPathProperty(std::string_view value);
    static void EnsureInitialized();
    // Detection only; changes nothing.
    static std::string DetectBasePath();

private:
    static std::string path_;
    static bool initialized_;
};

}  // namespace Microsoft::Xna::Framework
