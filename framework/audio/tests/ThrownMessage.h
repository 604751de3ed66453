#pragma once

#include <string>

namespace VRA::Internal::Audio::Testing {

// The text of the exception of type E that call throws; "<nothing thrown>"
// when it returns. Other exception types pass through and fail the test.
template <class E, class Call>
std::string thrownMessage(Call&& call)
{
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "<nothing thrown>";
}

}  // namespace VRA::Internal::Audio::Testing
