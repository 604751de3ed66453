#include "framework/content/ReadableTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace VRA::Internal {

std::string ReadableTypeName(const std::type_info& type)
{
    const char* mangled = type.name();
    if (*mangled == '*') {
        ++mangled;
    }
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace VRA::Internal
