#pragma once

#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <string>

namespace EngineTests {

// The message of the exception of type E that the call throws; fails the
// test and gives "" when it throws nothing or something else.
template <typename E, typename F>
std::string MessageOf(F&& call)
{
    try {
        call();
    } catch (const E& error) {
        return error.what();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "unexpected exception: " << other.what();
        return "";
    }
    ADD_FAILURE() << "nothing was thrown";
    return "";
}

inline ::testing::AssertionResult Near(
    const Microsoft::Xna::Framework::Vector3& actual, const Microsoft::Xna::Framework::Vector3& expected,
    float tolerance = 1e-5f)
{
    if (std::fabs(actual.X - expected.X) <= tolerance && std::fabs(actual.Y - expected.Y) <= tolerance
        && std::fabs(actual.Z - expected.Z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ", " << actual.Z
                                         << ") is not near (" << expected.X << ", " << expected.Y << ", "
                                         << expected.Z << ")";
}

inline ::testing::AssertionResult Near(
    const Microsoft::Xna::Framework::Vector4& actual, const Microsoft::Xna::Framework::Vector4& expected,
    float tolerance = 1e-5f)
{
    if (std::fabs(actual.X - expected.X) <= tolerance && std::fabs(actual.Y - expected.Y) <= tolerance
        && std::fabs(actual.Z - expected.Z) <= tolerance && std::fabs(actual.W - expected.W) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ", "
                                         << actual.W << ") is not near (" << expected.X << ", " << expected.Y
                                         << ", " << expected.Z << ", " << expected.W << ")";
}

}  // namespace EngineTests
