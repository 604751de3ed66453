#include "framework/content/ContentTypeReaderManager.h"

#include <gtest/gtest.h>

namespace Content = Microsoft::Xna::Framework::Content;

TEST(BuiltinXnbReaderDeclarationTests, DeclaringAfterCompletionMakesTheBuiltinsPendingAgain)
{
    Content::detail::DeclareBuiltinXnbReaders();
    EXPECT_TRUE(Content::detail::BuiltinXnbReadersDeclared());
    EXPECT_TRUE(Content::detail::DeclaredXnbReadersPending());

    Content::detail::NoteEveryBuiltinXnbReaderRegistered();
    EXPECT_TRUE(Content::detail::BuiltinXnbReadersDeclared());
    EXPECT_FALSE(Content::detail::DeclaredXnbReadersPending());

    // A second game in the same process.
    Content::detail::DeclareBuiltinXnbReaders();
    EXPECT_TRUE(Content::detail::DeclaredXnbReadersPending());
}
