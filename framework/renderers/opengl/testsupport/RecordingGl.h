#pragma once

#include "framework/renderers/opengl/metagl/GlTypes.h"
#include "framework/renderers/opengl/testsupport/FakeGlContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace VraTest {

// One GL call as the recording entry points saw it; pointers are left out.
struct GlCall {
    std::string name;
    std::vector<double> args;

    friend bool operator==(const GlCall&, const GlCall&) = default;
};

void PrintTo(const GlCall& call, std::ostream* out);

// What the recording entry points answer, and what they saw. Reset per test.
struct RecordingGlState {
    std::vector<GlCall> calls;
    metagl::GLuint nextName = 1;
    // Shader names whose compile fails; every other compile succeeds.
    std::vector<metagl::GLuint> failingShaders;
    bool linkSucceeds = true;
    std::string shaderLog;
    std::string programLog;
    std::string objectLabel;
    metagl::GLuint uniformBlockIndex = 0xFFFFFFFFu;
};

RecordingGlState& Recorded();

// Calls whose name is one of names, in order.
std::vector<GlCall> CallsNamed(std::initializer_list<const char*> names);
std::size_t CountOf(const char* name);

// Every recording entry point, installed over the fake context's answers.
void InstallRecorders(FakeGlContext& fake);

// A fake context per test; Load() initializes metagl on it with recorders installed.
class RecordingGlTest : public ::testing::Test {
protected:
    RecordingGlTest();

    void Load(const std::string& version = "4.6.0", std::vector<std::string> extensions = {});
    void ClearCalls();

    ScopedMetaglThreadState threadState;
    FakeGlContext fake;
    // Entry points Load() leaves out of the context.
    std::vector<std::string> withheld;
};

}  // namespace VraTest
