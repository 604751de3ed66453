#pragma once

#include "runtime/AppContext.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

namespace StreamTestSupport {

// Parameter-name suffixes depend on a process-wide switch: pin the parenthesised form.
class ParenthesisedMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    }

    VraTest::ScopedAppContext appContext_;
};

// The exception of type E that `action` throws; a test failure when it throws none.
template <typename E, typename F>
E thrownBy(F&& action)
{
    try {
        action();
    } catch (const E& e) {
        return e;
    }
    ADD_FAILURE() << "expected an exception";
    return E();
}

}  // namespace StreamTestSupport
