#include "framework/renderers/opengl/BackBufferSampleCount.h"

#include <gtest/gtest.h>

namespace {

using VRA::Internal::Renderers::VudoZI::BackBufferSampleCount;

struct SampleCountCase {
    int requested;
    int maxSamples;
    int applied;
};

class BackBufferSamples : public ::testing::TestWithParam<SampleCountCase> {};

TEST_P(BackBufferSamples, PowerOfTwoUpToFourWithinTheContextLimit)
{
    const SampleCountCase& c = GetParam();
    EXPECT_EQ(BackBufferSampleCount(c.requested, c.maxSamples), c.applied)
        << "requested " << c.requested << " with GL_MAX_SAMPLES " << c.maxSamples;
}

INSTANTIATE_TEST_SUITE_P(Limits, BackBufferSamples,
    ::testing::Values(SampleCountCase{8, 8, 4}, SampleCountCase{8, 3, 2}, SampleCountCase{8, 1, 1},
        SampleCountCase{3, 16, 2}, SampleCountCase{4, 2, 2}, SampleCountCase{1, 16, 1}, SampleCountCase{0, 16, 1},
        SampleCountCase{-4, 16, 1},
        // An unknown limit trusts the request.
        SampleCountCase{8, 0, 4}));

}  // namespace
