#include "framework/renderers/opengl/vudozi/Query.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"

#include <utility>

namespace vudozi {

Query::~Query()
{
    destroy();
}

Query::Query(Query&& other) noexcept : GenerationTracked(std::move(other)) {}

Query& Query::operator=(Query&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void Query::create()
{
    if (is_created()) {
        return;
    }
    if (!metagl::IsFunctionAvailable("glGenQueries")) {
        throw UnsupportedFeatureException("Query objects are not supported by the current context.");
    }
    metagl::QueryId name;
    metagl::glGenQueries(1, &name);
    adopt_name(name.value());
}

void Query::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::QueryId name{take_name()};
    metagl::glDeleteQueries(1, &name);
}

bool Query::is_valid_gl_object() const
{
    return is_created() && metagl::glIsQuery(metagl::QueryId{native_handle()});
}

void Query::begin(metagl::QueryTarget target) const
{
    metagl::glBeginQuery(target, metagl::QueryId{native_handle()});
}

void Query::end(metagl::QueryTarget target) const
{
    metagl::glEndQuery(target);
}

bool Query::is_result_available() const
{
    metagl::GLuint value = 0;
    metagl::glGetQueryObjectuiv(
        metagl::QueryId{native_handle()}, metagl::QueryObjectParameter::QUERY_RESULT_AVAILABLE, &value);
    return value != 0;
}

std::uint32_t Query::result() const
{
    metagl::GLuint value = 0;
    metagl::glGetQueryObjectuiv(metagl::QueryId{native_handle()}, metagl::QueryObjectParameter::QUERY_RESULT, &value);
    return value;
}

std::uint64_t Query::result_u64() const
{
    return result();
}

}  // namespace vudozi
