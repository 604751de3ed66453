#pragma once

#include "framework/renderers/opengl/metagl/GlTypes.h"

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace VraTest {

// A scripted stand-in for a GL context, for tests of code that loads GL entry
// points. GetProcAddress answers with an address for the names it was told to
// provide and null for the rest; glGetString, glGetStringi, glGetIntegerv and
// glGetError answer from the script. A get-proc-address is a plain function,
// so the script of the one live instance is reached through a static; make one
// per test.
class FakeGlContext {
public:
    FakeGlContext();
    ~FakeGlContext();
    FakeGlContext(const FakeGlContext&) = delete;
    FakeGlContext& operator=(const FakeGlContext&) = delete;

    // The get-proc-address function of the live instance.
    static metagl::GlProcedure GetProcAddress(const char* name);

    // Every name of metagl's table, the desktop fallbacks included.
    void ProvideAll();
    void Provide(std::string_view name);
    void Withhold(std::string_view name);
    // Answers name with a function of the test's own, for checking what a call passes.
    void Override(std::string_view name, metagl::GlProcedure function);

    // Null unless set: GL_VERSION, GL_VENDOR, GL_RENDERER, GL_SHADING_LANGUAGE_VERSION, GL_EXTENSIONS.
    void SetString(metagl::GLenum name, std::string text);
    void ClearString(metagl::GLenum name);
    // Answers GL_NUM_EXTENSIONS and glGetStringi(GL_EXTENSIONS, i); null for an index past the list.
    void SetIndexedExtensions(std::vector<std::string> extensions);
    // Queries of other names leave the output untouched.
    void SetInteger(metagl::GLenum name, metagl::GLint value);
    // glGetError answers these in order, then 0.
    void QueueErrors(std::vector<metagl::GLenum> errors);

    // Names asked of GetProcAddress, in order.
    [[nodiscard]] std::vector<std::string> RequestedNames() const;
    [[nodiscard]] std::size_t RequestCount(std::string_view name) const;

private:
    static const metagl::GLubyte* METAGL_APIENTRY glGetStringFake(metagl::GLenum name);
    static const metagl::GLubyte* METAGL_APIENTRY glGetStringiFake(metagl::GLenum name, metagl::GLuint index);
    static void METAGL_APIENTRY glGetIntegervFake(metagl::GLenum name, metagl::GLint* data);
    static metagl::GLenum METAGL_APIENTRY glGetErrorFake();
    static FakeGlContext& live();

    mutable std::mutex mutex_;
    std::set<std::string, std::less<>> provided_;
    std::map<std::string, metagl::GlProcedure, std::less<>> overrides_;
    std::map<metagl::GLenum, std::string> strings_;
    std::vector<std::string> indexedExtensions_;
    std::map<metagl::GLenum, metagl::GLint> integers_;
    std::deque<metagl::GLenum> errors_;
    std::vector<std::string> requested_;
};

}  // namespace VraTest
