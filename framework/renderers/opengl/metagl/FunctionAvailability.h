#pragma once

#include "framework/renderers/opengl/metagl/GlTypes.h"
#include "framework/renderers/opengl/metagl/TransparentStringHash.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace metagl::detail {

// Every name this thread tried to resolve since its last Initialize began, and
// whether the context offered it.
using FunctionAvailabilityMap = std::unordered_map<std::string, bool, TransparentStringHash, std::equal_to<>>;

extern thread_local FunctionAvailabilityMap g_function_availability;

// Resolves one entry point and records whether the context has it.
template <typename Function>
[[nodiscard]] Function load(GetProcAddressFunction getProcAddress, const char* name)
{
    const GlProcedure address = getProcAddress(name);
    g_function_availability.insert_or_assign(std::string(name), address != nullptr);
    return reinterpret_cast<Function>(address);
}

// True when every name was resolved to an address; stops at the first that was not.
[[nodiscard]] bool required_names_loaded(std::span<const std::string_view> names);

}  // namespace metagl::detail
