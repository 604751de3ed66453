#pragma once

// Checks on the exceptions of buffer and draw calls: the type, the parameter
// name (for argument exceptions) and the start of the message.

#include "runtime/ArgumentException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace VraTest {

template <typename TException>
::testing::AssertionResult FailsWith(const std::function<void()>& call, const std::string& param,
                                     const std::string& messageStart)
{
    try {
        call();
    } catch (const TException& error) {
        std::string actualParam;
        if constexpr (std::is_base_of_v<System::ArgumentException, TException>) {
            actualParam = error.getParamNameProperty();
        } else if constexpr (std::is_base_of_v<System::ObjectDisposedException, TException>) {
            actualParam = error.getObjectNameProperty();
        }
        const std::string message = error.getMessageProperty();
        if (actualParam != param || message.rfind(messageStart, 0) != 0) {
            return ::testing::AssertionFailure() << "got (" << actualParam << ") " << message;
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "other exception: " << error.what();
    }
    return ::testing::AssertionFailure() << "no exception";
}

}  // namespace VraTest
