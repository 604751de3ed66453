#include "runtime/AppContext.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/tests/AppContextSupport.h"
#include "runtime/tests/ArgumentMessageSwitch.h"

#include <gtest/gtest.h>

#include <string>

using namespace System;
using ArgumentMessageSwitch::netFrameworkSwitch;

namespace {

// The switch table is process-wide: every test starts from the parenthesised form.
class ArgumentMessages : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_F(ArgumentMessages, ParameterNameSuffixFollowsTheSwitch)
{
    EXPECT_EQ(ArgumentException("Bad", "x").getMessageProperty(), "Bad (Parameter 'x')");
    AppContext::SetSwitch(netFrameworkSwitch, true);
    const ArgumentException e("Bad", "x");
    EXPECT_EQ(e.getMessageProperty(), "Bad\nParameter name: x");
    EXPECT_EQ(e.getParamNameProperty(), "x");
    EXPECT_EQ(e.getHResultProperty(), static_cast<int>(0x80070057));
}

TEST_F(ArgumentMessages, EmptyOrNullNameLeavesTheMessageAlone)
{
    EXPECT_EQ(ArgumentException("Bad", "").getMessageProperty(), "Bad");
    const ArgumentException fromNull("Bad", static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.getMessageProperty(), "Bad");
    EXPECT_EQ(fromNull.getParamNameProperty(), "");
    EXPECT_EQ(ArgumentException("", "x").getMessageProperty(), " (Parameter 'x')");
}

TEST_F(ArgumentMessages, NullAndOutOfRangeComposeTheirDefaults)
{
    const ArgumentNullException null("stream");
    EXPECT_EQ(null.getMessageProperty(), "Value cannot be null. (Parameter 'stream')");
    EXPECT_EQ(null.getParamNameProperty(), "stream");
    EXPECT_EQ(null.getHResultProperty(), static_cast<int>(0x80004003));

    const ArgumentOutOfRangeException range("index");
    EXPECT_EQ(range.getMessageProperty(), "Specified argument was out of the range of valid values. (Parameter 'index')");
    EXPECT_EQ(range.getActualValueProperty(), "");
}

TEST_F(ArgumentMessages, ThrowIfGreaterThanOrEqualAppendsTheActualValue)
{
    EXPECT_NO_THROW(ArgumentOutOfRangeException::ThrowIfGreaterThanOrEqual(2, 3, "index"));
    try {
        ArgumentOutOfRangeException::ThrowIfGreaterThanOrEqual(3, 3, "index");
        FAIL() << "expected a throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getMessageProperty(), "'index' must be less than 3. (Parameter 'index')\nActual value was 3.");
        EXPECT_EQ(e.getActualValueProperty(), "3");
        EXPECT_EQ(e.getParamNameProperty(), "index");
    }
}

TEST_F(ArgumentMessages, ThrowIfNegativeInBothStyles)
{
    EXPECT_NO_THROW(ArgumentOutOfRangeException::ThrowIfNegative(0, "count"));
    try {
        ArgumentOutOfRangeException::ThrowIfNegative(-1, "count");
        FAIL() << "expected a throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(
            e.getMessageProperty(), "'count' must be a non-negative value. (Parameter 'count')\nActual value was -1.");
    }
    AppContext::SetSwitch(netFrameworkSwitch, true);
    try {
        ArgumentOutOfRangeException::ThrowIfNegative(-1, "count");
        FAIL() << "expected a throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "'count' must be a non-negative value.\nParameter name: count\nActual value was -1.");
    }
}

struct WhiteSpaceCase {
    const char* text;
    bool throws;
};

class NullOrWhiteSpace : public ::testing::TestWithParam<WhiteSpaceCase> {};

TEST_P(NullOrWhiteSpace, ThrowsOnlyForEmptyOrAllWhiteSpace)
{
    const auto& c = GetParam();
    if (c.throws) {
        EXPECT_THROW(ArgumentException::ThrowIfNullOrWhiteSpace(c.text, "name"), ArgumentException);
    } else {
        EXPECT_NO_THROW(ArgumentException::ThrowIfNullOrWhiteSpace(c.text, "name"));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, NullOrWhiteSpace,
    ::testing::Values(WhiteSpaceCase{"", true}, WhiteSpaceCase{" \t \xC2\xA0 ", true},
        WhiteSpaceCase{"\xE3\x80\x80\xE2\x80\xA8", true}, WhiteSpaceCase{" a ", false},
        WhiteSpaceCase{" \x80", false}, WhiteSpaceCase{"\xC2", false}, WhiteSpaceCase{"\xC0\xA0", false},
        WhiteSpaceCase{"\xED\xA0\x80", false}));

TEST_F(ArgumentMessages, ThrowIfNullOrEmptyAcceptsABlank)
{
    EXPECT_NO_THROW(ArgumentException::ThrowIfNullOrEmpty(" ", "name"));
    try {
        ArgumentException::ThrowIfNullOrEmpty("", "name");
        FAIL() << "expected a throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "The value cannot be null or empty. (Parameter 'name')");
    }
}

TEST_F(ArgumentMessages, EmptySwitchNameThrowsWithoutDeadlock)
{
    bool flag = true;
    try {
        AppContext::TryGetSwitch("", flag);
        FAIL() << "expected a throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "The value cannot be an empty string. (Parameter 'switchName')");
        EXPECT_EQ(e.getParamNameProperty(), "switchName");
    }
    EXPECT_THROW(AppContext::SetSwitch("", true), ArgumentException);
}

TEST(AppContext, UndefinedSwitchIsFalse)
{
    bool flag = true;
    EXPECT_FALSE(AppContext::TryGetSwitch("Tests.NeverDefined", flag));
    EXPECT_FALSE(flag);
}

TEST(AppContext, ResetForgetsSwitchesAndSwitchLikeData)
{
    AppContext::SetSwitch("Tests.ResetSwitch", true);
    AppContext::SetData("Tests.ResetData", std::string("true"));
    AppContext::ResetForTestingEXT();
    bool flag = true;
    EXPECT_FALSE(AppContext::TryGetSwitch("Tests.ResetSwitch", flag));
    EXPECT_FALSE(AppContext::TryGetSwitch("Tests.ResetData", flag));
    EXPECT_FALSE(flag);
}

TEST(AppContext, DataValuesReadAsSwitchesOnlyWhenTrueOrFalse)
{
    const VraTest::ScopedAppContext appContext;
    AppContext::SetData("Tests.DataTrue", std::string("  TRUE "));
    AppContext::SetData("Tests.DataYes", std::string("yes"));
    AppContext::SetData("Tests.DataNumber", 1);
    bool flag = false;
    EXPECT_TRUE(AppContext::TryGetSwitch("Tests.DataTrue", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(AppContext::TryGetSwitch("Tests.DataYes", flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(AppContext::TryGetSwitch("Tests.DataNumber", flag));
}

}  // namespace
