#include "framework/renderers/opengl/vudozi/GenerationTracked.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"

namespace vudozi::detail {

GenerationTracked::GenerationTracked(GenerationTracked&& other) noexcept
{
    take_from(other);
}

bool GenerationTracked::is_created() const noexcept
{
    return name_ != 0;
}

unsigned GenerationTracked::native_handle() const noexcept
{
    return name_;
}

bool GenerationTracked::is_valid_for_current_generation() const noexcept
{
    return name_ != 0 && generation_ == metagl::GetContextGeneration();
}

std::uint64_t GenerationTracked::creation_generation() const noexcept
{
    return generation_;
}

void GenerationTracked::reset_handle_no_gl() noexcept
{
    name_ = 0;
    generation_ = 0;
}

void GenerationTracked::adopt_name(unsigned name) noexcept
{
    name_ = name;
    generation_ = metagl::GetContextGeneration();
}

unsigned GenerationTracked::take_name() noexcept
{
    const unsigned name = name_;
    name_ = 0;
    return name;
}

void GenerationTracked::take_from(GenerationTracked& other) noexcept
{
    name_ = other.name_;
    generation_ = other.generation_;
    other.reset_handle_no_gl();
}

}  // namespace vudozi::detail
