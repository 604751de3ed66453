#pragma once

#include <string>

namespace ArgumentMessageSwitch {

// The switch that turns argument messages into the older framework's form.
inline const std::string netFrameworkSwitch = "Quillrun.UseNetFrameworkArgumentExceptionMessages";

}  // namespace ArgumentMessageSwitch
