#include "framework/renderers/opengl/testsupport/FakeGlContext.h"

#include "framework/renderers/opengl/metagl/EntryPoints.h"

#include <algorithm>
#include <stdexcept>

namespace VraTest {
namespace {

constexpr metagl::GLenum kFakeExtensionsToken = 0x1F03;
constexpr metagl::GLenum kFakeNumExtensionsToken = 0x821D;

FakeGlContext* g_liveFakeGlContext = nullptr;

// The address handed out for provided names that the test did not override. Never called by
// correct code under test: the typed calls that tests make go to overrides.
void METAGL_APIENTRY fake_gl_unscripted_entry_point() {}

}  // namespace

FakeGlContext::FakeGlContext()
{
    if (g_liveFakeGlContext != nullptr) {
        throw std::logic_error("one FakeGlContext at a time");
    }
    g_liveFakeGlContext = this;
}

FakeGlContext::~FakeGlContext()
{
    g_liveFakeGlContext = nullptr;
}

FakeGlContext& FakeGlContext::live()
{
    if (g_liveFakeGlContext == nullptr) {
        throw std::logic_error("no FakeGlContext is live");
    }
    return *g_liveFakeGlContext;
}

metagl::GlProcedure FakeGlContext::GetProcAddress(const char* name)
{
    FakeGlContext& fake = live();
    const std::lock_guard lock(fake.mutex_);
    const std::string_view wanted = name;
    fake.requested_.emplace_back(wanted);
    if (fake.provided_.find(wanted) == fake.provided_.end()) {
        return nullptr;
    }
    if (const auto own = fake.overrides_.find(wanted); own != fake.overrides_.end()) {
        return own->second;
    }
    if (wanted == "glGetString") {
        return reinterpret_cast<metagl::GlProcedure>(&glGetStringFake);
    }
    if (wanted == "glGetStringi") {
        return reinterpret_cast<metagl::GlProcedure>(&glGetStringiFake);
    }
    if (wanted == "glGetIntegerv") {
        return reinterpret_cast<metagl::GlProcedure>(&glGetIntegervFake);
    }
    if (wanted == "glGetError") {
        return reinterpret_cast<metagl::GlProcedure>(&glGetErrorFake);
    }
    return &fake_gl_unscripted_entry_point;
}

void FakeGlContext::ProvideAll()
{
    for (const std::string_view name : metagl::detail::entry_point_names) {
        Provide(name);
    }
}

void FakeGlContext::Provide(std::string_view name)
{
    const std::lock_guard lock(mutex_);
    provided_.emplace(name);
}

void FakeGlContext::Withhold(std::string_view name)
{
    const std::lock_guard lock(mutex_);
    if (const auto found = provided_.find(name); found != provided_.end()) {
        provided_.erase(found);
    }
}

void FakeGlContext::Override(std::string_view name, metagl::GlProcedure function)
{
    const std::lock_guard lock(mutex_);
    provided_.emplace(name);
    overrides_.insert_or_assign(std::string(name), function);
}

void FakeGlContext::SetString(metagl::GLenum name, std::string text)
{
    const std::lock_guard lock(mutex_);
    strings_.insert_or_assign(name, std::move(text));
}

void FakeGlContext::ClearString(metagl::GLenum name)
{
    const std::lock_guard lock(mutex_);
    strings_.erase(name);
}

void FakeGlContext::SetIndexedExtensions(std::vector<std::string> extensions)
{
    const std::lock_guard lock(mutex_);
    indexedExtensions_ = std::move(extensions);
}

void FakeGlContext::SetInteger(metagl::GLenum name, metagl::GLint value)
{
    const std::lock_guard lock(mutex_);
    integers_.insert_or_assign(name, value);
}

void FakeGlContext::QueueErrors(std::vector<metagl::GLenum> errors)
{
    const std::lock_guard lock(mutex_);
    errors_.insert(errors_.end(), errors.begin(), errors.end());
}

std::vector<std::string> FakeGlContext::RequestedNames() const
{
    const std::lock_guard lock(mutex_);
    return requested_;
}

std::size_t FakeGlContext::RequestCount(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count(requested_.begin(), requested_.end(), name));
}

const metagl::GLubyte* FakeGlContext::glGetStringFake(metagl::GLenum name)
{
    FakeGlContext& fake = live();
    const std::lock_guard lock(fake.mutex_);
    const auto found = fake.strings_.find(name);
    return found == fake.strings_.end() ? nullptr : reinterpret_cast<const metagl::GLubyte*>(found->second.c_str());
}

const metagl::GLubyte* FakeGlContext::glGetStringiFake(metagl::GLenum name, metagl::GLuint index)
{
    FakeGlContext& fake = live();
    const std::lock_guard lock(fake.mutex_);
    if (name != kFakeExtensionsToken || index >= fake.indexedExtensions_.size()) {
        return nullptr;
    }
    return reinterpret_cast<const metagl::GLubyte*>(fake.indexedExtensions_[index].c_str());
}

void FakeGlContext::glGetIntegervFake(metagl::GLenum name, metagl::GLint* data)
{
    FakeGlContext& fake = live();
    const std::lock_guard lock(fake.mutex_);
    if (name == kFakeNumExtensionsToken && fake.integers_.count(name) == 0) {
        *data = static_cast<metagl::GLint>(fake.indexedExtensions_.size());
        return;
    }
    if (const auto found = fake.integers_.find(name); found != fake.integers_.end()) {
        *data = found->second;
    }
}

metagl::GLenum FakeGlContext::glGetErrorFake()
{
    FakeGlContext& fake = live();
    const std::lock_guard lock(fake.mutex_);
    if (fake.errors_.empty()) {
        return 0;
    }
    const metagl::GLenum error = fake.errors_.front();
    fake.errors_.pop_front();
    return error;
}

}  // namespace VraTest
