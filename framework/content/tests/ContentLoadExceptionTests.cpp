#include "framework/content/ContentLoadException.h"

#include "runtime/FileNotFoundException.h"
#include "runtime/SerializationException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Microsoft::Xna::Framework::Content::ContentLoadException;
using System::Runtime::Serialization::SerializationInfo;
using System::Runtime::Serialization::StreamingContext;

TEST(ContentLoadExceptionText, DefaultMessageIsTheFixedText)
{
    EXPECT_STREQ(ContentLoadException().what(),
        "Exception of type 'Microsoft.Xna.Framework.Content.ContentLoadException' was thrown.");
    EXPECT_EQ(ContentLoadException("").getMessageProperty(), "");
}

TEST(ContentLoadExceptionSerialisation, MessageAndInnerRoundTrip)
{
    const std::exception_ptr inner = std::make_exception_ptr(System::IO::FileNotFoundException("gone"));
    SerializationInfo info;
    ContentLoadException("Error loading \"x\".", inner).GetObjectData(info, StreamingContext());
    const ContentLoadException rebuilt(info, StreamingContext());
    EXPECT_STREQ(rebuilt.what(), "Error loading \"x\".");
    EXPECT_EQ(rebuilt.getInnerExceptionProperty(), inner);

    SerializationInfo plain;
    ContentLoadException("no inner").GetObjectData(plain, StreamingContext());
    EXPECT_EQ(ContentLoadException(plain, StreamingContext()).getInnerExceptionProperty(), nullptr);
}

TEST(ContentLoadExceptionSerialisation, MissingValuesGiveEmptyAndWrongTypesFail)
{
    const ContentLoadException empty{SerializationInfo(), StreamingContext()};
    EXPECT_EQ(empty.getMessageProperty(), "");
    EXPECT_EQ(empty.getInnerExceptionProperty(), nullptr);

    SerializationInfo wrong;
    wrong.AddValue("Message", 42);
    try {
        ContentLoadException rebuilt(wrong, StreamingContext());
        ADD_FAILURE() << "a number was taken as the message";
    } catch (const System::Runtime::Serialization::SerializationException& e) {
        EXPECT_STREQ(e.what(), "The value 'Message' was not stored as the requested type.");
    }
}

}  // namespace
