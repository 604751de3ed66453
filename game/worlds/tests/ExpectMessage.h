#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace WorldsTest {

// Runs the action and checks that it throws exactly this exception type with
// exactly this message.
template <class Exception>
::testing::AssertionResult throwsWith(const std::function<void()>& action, const std::string& message)
{
    try {
        action();
    } catch (const Exception& error) {
        if (error.what() == message) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "message was \"" << error.what() << "\"";
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "other exception: " << error.what();
    }
    return ::testing::AssertionFailure() << "nothing thrown";
}

}  // namespace WorldsTest
