#pragma once

#include <string>

namespace VRA {

// The title a program declares for itself; empty until set.
void SetAssemblyTitleEXT(const std::string& title);
const std::string& GetAssemblyTitleEXT();

// Declaring a static instance sets the assembly title during static
// initialisation.
class AssemblyTitleAttributeEXT {
public:
    explicit AssemblyTitleAttributeEXT(const std::string& title);
};

}  // namespace VRA
