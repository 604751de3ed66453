#include "framework/renderers/opengl/vudozi/ProgramInUse.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/vudozi/Program.h"

namespace vudozi {

void ProgramInUse::use(const Program& program)
{
    const unsigned name = program.native_handle();
    const std::uint64_t generation = metagl::GetContextGeneration();
    if (name != 0 && name == name_.load() && generation == generation_.load()) {
        return;
    }
    program.use();
    name_.store(name);
    generation_.store(generation);
}

void ProgramInUse::forget() noexcept
{
    name_.store(0);
}

unsigned ProgramInUse::known_name() const noexcept
{
    return name_.load();
}

}  // namespace vudozi
