#include "runtime/AppContext.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/CryptographicUnexpectedOperationException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/DivideByZeroException.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/ExternalException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/FormatException.h"
#include "runtime/IndexOutOfRangeException.h"
#include "runtime/InvalidCastException.h"
#include "runtime/KeyNotFoundException.h"
#include "runtime/NotFiniteNumberException.h"
#include "runtime/NotImplementedException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/NullReferenceException.h"
#include "runtime/Object.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/OutOfMemoryException.h"
#include "runtime/OverflowException.h"
#include "runtime/PathTooLongException.h"
#include "runtime/SerializationInfo.h"
#include "runtime/TimeoutException.h"
#include "runtime/UnauthorizedAccessException.h"
#include "runtime/UriFormatException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace System;

namespace {

struct ExceptionDefaultCase {
    const char* name;
    std::function<Exception()> make;
    const char* message;
    unsigned hresult;
};

class ExceptionDefaults : public ::testing::TestWithParam<ExceptionDefaultCase> {};

TEST_P(ExceptionDefaults, ReportTheirOwnMessageAndCode)
{
    const ExceptionDefaultCase& c = GetParam();
    const Exception e = c.make();
    EXPECT_EQ(e.getMessageProperty(), c.message);
    EXPECT_STREQ(e.what(), c.message);
    EXPECT_EQ(static_cast<unsigned>(e.getHResultProperty()), c.hresult);
    EXPECT_TRUE(e.getStackTraceProperty().empty());
}

INSTANTIATE_TEST_SUITE_P(Family, ExceptionDefaults,
    ::testing::Values(
        ExceptionDefaultCase{"Exception", [] { return Exception(); }, "Exception of type 'System.Exception' was thrown.",
            0x80131500},
        ExceptionDefaultCase{"SystemException", [] { return SystemException(); }, "System error.", 0x80131501},
        ExceptionDefaultCase{"ArgumentException", [] { return ArgumentException(); },
            "Value does not fall within the expected range.", 0x80070057},
        ExceptionDefaultCase{"ArgumentNullException", [] { return ArgumentNullException(); }, "Value cannot be null.",
            0x80004003},
        ExceptionDefaultCase{"ArgumentOutOfRangeException", [] { return ArgumentOutOfRangeException(); },
            "Specified argument was out of the range of valid values.", 0x80131502},
        ExceptionDefaultCase{"DivideByZeroException", [] { return DivideByZeroException(); }, "Attempted to divide by zero.",
            0x80020012},
        ExceptionDefaultCase{"OverflowException", [] { return OverflowException(); },
            "Arithmetic operation resulted in an overflow.", 0x80131516},
        ExceptionDefaultCase{"NotFiniteNumberException", [] { return NotFiniteNumberException("nf"); }, "nf", 0x80131528},
        ExceptionDefaultCase{"FormatException", [] { return FormatException(); },
            "One of the identified items was in an invalid format.", 0x80131537},
        ExceptionDefaultCase{"UriFormatException", [] { return UriFormatException("u"); }, "u", 0x80131537},
        ExceptionDefaultCase{"IndexOutOfRangeException", [] { return IndexOutOfRangeException(); },
            "Index was outside the bounds of the array.", 0x80131508},
        ExceptionDefaultCase{"InvalidCastException", [] { return InvalidCastException(); }, "Specified cast is not valid.",
            0x80004002},
        ExceptionDefaultCase{"InvalidOperationException", [] { return InvalidOperationException(); },
            "Operation is not valid due to the current state of the object.", 0x80131509},
        ExceptionDefaultCase{"ObjectDisposedException", [] { return ObjectDisposedException(); },
            "Cannot access a disposed object.", 0x80131622},
        ExceptionDefaultCase{"NotImplementedException", [] { return NotImplementedException(); },
            "The method or operation is not implemented.", 0x80004001},
        ExceptionDefaultCase{"NotSupportedException", [] { return NotSupportedException(); },
            "Specified method is not supported.", 0x80131515},
        ExceptionDefaultCase{"NullReferenceException", [] { return NullReferenceException(); },
            "Object reference not set to an instance of an object.", 0x80004003},
        ExceptionDefaultCase{"OutOfMemoryException", [] { return OutOfMemoryException(); },
            "Insufficient memory to continue the execution of the program.", 0x8007000E},
        ExceptionDefaultCase{"TimeoutException", [] { return TimeoutException(); }, "The operation has timed out.",
            0x80131505},
        ExceptionDefaultCase{"UnauthorizedAccessException", [] { return UnauthorizedAccessException(); },
            "Attempted to perform an unauthorized operation.", 0x80070005},
        ExceptionDefaultCase{"KeyNotFoundException", [] { return Collections::Generic::KeyNotFoundException(); },
            "The given key was not present in the dictionary.", 0x80131577},
        ExceptionDefaultCase{"IOException", [] { return IO::IOException(); }, "I/O error occurred.", 0x80131620},
        ExceptionDefaultCase{"EndOfStreamException", [] { return IO::EndOfStreamException(); },
            "Attempted to read past the end of the stream.", 0x80070026},
        ExceptionDefaultCase{"FileNotFoundException", [] { return IO::FileNotFoundException(); },
            "Unable to find the specified file.", 0x80070002},
        ExceptionDefaultCase{"DirectoryNotFoundException", [] { return IO::DirectoryNotFoundException(); },
            "Unable to find the specified directory.", 0x80070003},
        ExceptionDefaultCase{"PathTooLongException", [] { return IO::PathTooLongException("p"); }, "p", 0x800700CE},
        ExceptionDefaultCase{"ExternalException", [] { return Runtime::InteropServices::ExternalException(); },
            "External component has thrown an exception.", 0x80004005},
        ExceptionDefaultCase{"CryptographicUnexpectedOperationException",
            [] { return Security::Cryptography::CryptographicUnexpectedOperationException("c"); }, "c", 0x80131501},
        ExceptionDefaultCase{"SerializationException", [] { return Runtime::Serialization::SerializationException("s"); }, "s",
            0x80131500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Exception, NullMessagePointerGivesEmptyMessage)
{
    const Exception e(static_cast<const char*>(nullptr));
    EXPECT_EQ(e.getMessageProperty(), "");
    EXPECT_STREQ(e.what(), "");
}

TEST(Exception, CopySharesTheInnerExceptionAndCopiesEveryField)
{
    Exception original("outer", std::make_exception_ptr(FormatException()));
    original.getDataProperty()["k"] = "v";
    original.setSourceProperty("src");
    original.setHelpLinkProperty("help");
    original.setHResultProperty(42);

    const Exception copy(original);
    EXPECT_EQ(copy.getInnerExceptionProperty(), original.getInnerExceptionProperty());
    EXPECT_EQ(copy.getDataProperty().at("k"), "v");
    EXPECT_EQ(copy.getSourceProperty(), "src");
    EXPECT_EQ(copy.getHelpLinkProperty(), "help");
    EXPECT_EQ(copy.getHResultProperty(), 42);
}

TEST(Exception, ThrownArgumentExceptionIsAStandardExceptionWithTheSameText)
{
    try {
        throw ArgumentException("Bad");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Bad");
    }
}

TEST(Exception, HResultOverrideConstructorsKeepTheGivenCode)
{
    EXPECT_EQ(IO::IOException("x", 7).getHResultProperty(), 7);
    EXPECT_EQ(InvalidCastException("x", -5).getHResultProperty(), -5);
}

TEST(Exception, FileAndDirectoryNamesStayOutOfTheMessage)
{
    const IO::FileNotFoundException file("missing", "a.txt");
    EXPECT_EQ(file.getMessageProperty(), "missing");
    EXPECT_EQ(file.getFileNameProperty(), "a.txt");
    const IO::DirectoryNotFoundException directory("gone", "/d");
    EXPECT_EQ(directory.getMessageProperty(), "gone");
    EXPECT_EQ(directory.getDirectoryPathProperty(), "/d");
}

TEST(Exception, NotFiniteNumberHasZeroOffendingNumber)
{
    EXPECT_EQ(NotFiniteNumberException("x").getOffendingNumberProperty(), 0.0);
}

TEST(ObjectDisposedException, NamesTheObjectOnASecondLine)
{
    const ObjectDisposedException e("GraphicsDevice");
    EXPECT_EQ(e.getMessageProperty(), "Cannot access a disposed object.\nObject name: 'GraphicsDevice'.");
    EXPECT_EQ(e.getObjectNameProperty(), "GraphicsDevice");
}

TEST(ObjectDisposedException, EmptyOrNullNameGivesTheDefaultMessageAlone)
{
    EXPECT_EQ(ObjectDisposedException(std::string()).getMessageProperty(), "Cannot access a disposed object.");
    const ObjectDisposedException fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.getMessageProperty(), "Cannot access a disposed object.");
    EXPECT_EQ(fromNull.getObjectNameProperty(), "");
}

TEST(ObjectDisposedException, ThrowIfThrowsOnlyWhenTheConditionHolds)
{
    EXPECT_NO_THROW(ObjectDisposedException::ThrowIf(false, "Accelerometer"));
    try {
        ObjectDisposedException::ThrowIf(true, "Accelerometer");
        FAIL() << "expected a throw";
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.getObjectNameProperty(), "Accelerometer");
    }
}

TEST(SerializationInfo, RejectsEmptyAndDuplicateNamesWithoutChanging)
{
    Runtime::Serialization::SerializationInfo info;
    info.AddValue("a", 1);
    try {
        info.AddValue("a", 2);
        FAIL() << "expected a throw";
    } catch (const Runtime::Serialization::SerializationException& e) {
        EXPECT_STREQ(e.what(), "The value 'a' has already been added to this SerializationInfo.");
    }
    try {
        info.AddValue("", 2);
        FAIL() << "expected a throw";
    } catch (const Runtime::Serialization::SerializationException& e) {
        EXPECT_STREQ(e.what(), "A serialized value's name cannot be empty.");
    }
    EXPECT_EQ(info.getMemberCountProperty(), 1);
    EXPECT_EQ(info.GetValue<int>("a"), 1);
}

TEST(SerializationInfo, GetValueReportsMissingNamesAndWrongTypes)
{
    Runtime::Serialization::SerializationInfo info;
    info.AddValue("text", std::string("hello"));
    EXPECT_TRUE(info.HasValue("text"));
    EXPECT_FALSE(info.HasValue("other"));
    try {
        info.GetValue<int>("text");
        FAIL() << "expected a throw";
    } catch (const Runtime::Serialization::SerializationException& e) {
        EXPECT_STREQ(e.what(), "The value 'text' was not stored as the requested type.");
    }
    try {
        info.GetValue<int>("other");
        FAIL() << "expected a throw";
    } catch (const Runtime::Serialization::SerializationException& e) {
        EXPECT_STREQ(e.what(), "No value named 'other' was added to this SerializationInfo.");
    }
}

class Plain : public Object {
public:
    const std::string& GetTypeName() const override
    {
        static const std::string name = "Tests.Plain";
        return name;
    }
};

TEST(Object, StaticEqualsComparesIdentityAndHandlesNulls)
{
    const Plain a;
    const Plain b;
    EXPECT_TRUE(Object::Equals(nullptr, nullptr));
    EXPECT_FALSE(Object::Equals(&a, nullptr));
    EXPECT_FALSE(Object::Equals(nullptr, &a));
    EXPECT_FALSE(Object::Equals(&a, &b));
    EXPECT_TRUE(Object::Equals(&a, &a));
    EXPECT_FALSE(Object::ReferenceEquals(&a, &b));
    EXPECT_EQ(a.ToString(), "Tests.Plain");
}

TEST(Object, HashCodeIsNeverNegative)
{
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < 64; ++i) {
        objects.push_back(std::make_unique<Plain>());
        EXPECT_GE(objects.back()->GetHashCode(), 0);
    }
}

}  // namespace
