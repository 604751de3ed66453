#include "framework/renderers/opengl/metagl/FunctionAvailability.h"

namespace metagl::detail {

thread_local FunctionAvailabilityMap g_function_availability;

bool required_names_loaded(std::span<const std::string_view> names)
{
    for (const std::string_view name : names) {
        const auto found = g_function_availability.find(name);
        if (found == g_function_availability.end() || !found->second) {
            return false;
        }
    }
    return true;
}

}  // namespace metagl::detail
