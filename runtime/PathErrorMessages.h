#pragma once

#include <string>

namespace System::IO {

inline std::string accessDeniedMessage(const std::string& path)
{
    return "Access to the path '" + path + "' is denied.";
}

inline std::string partNotFoundMessage(const std::string& path)
{
    return "Could not find a part of the path '" + path + "'.";
}

}  // namespace System::IO
