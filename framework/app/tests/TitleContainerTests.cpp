#include "framework/app/TitleContainer.h"
#include "framework/app/TitleFileName.h"
#include "framework/app/TitleLocation.h"
#include "framework/platform/TitlePathRegistry.h"
#include "framework/platform/tests/LogCapture.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/UriFormatException.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

using Microsoft::Xna::Framework::TitleContainer;
using Microsoft::Xna::Framework::TitleLocation;

namespace fs = std::filesystem;

namespace {

const char* const invalidName = "The title file name must be a valid relative path.";

std::string ReadAll(System::IO::Stream& stream)
{
    std::string text(static_cast<std::size_t>(stream.getLengthProperty()), '\0');
    const int read = stream.Read(reinterpret_cast<std::uint8_t*>(text.data()), 0, static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(read));
    return text;
}

TEST(TitleFileNames, CleaningFoldsDotsAndSeparators)
{
    const std::vector<std::pair<const char*, const char*>> table = {
        {"Content\\a.png", "Content/a.png"},
        {"./a.txt", "a.txt"},
        {"././a.txt", "a.txt"},
        {"a/./b", "a/b"},
        {"a/././b", "a/./b"},
        {"a/b/../c", "a/c"},
        {"a/b/../../c", "c"},
        {"a/../b/../c", "c"},
        {"a/b/..", "a/"},
        {"a/..", ""},
        {".", ""},
        {"./", ""},
        {"a/.", "a"},
        {"/.", "/"},
        {"x/../../y", "../y"},
        {"/../a", "/../a"},
        {"a\\b\\..\\c", "a/c"},
        {"...", "..."},
    };
    for (const auto& [name, cleaned] : table) {
        EXPECT_EQ(VRA::Internal::CleanTitleFileName(name), cleaned) << name;
    }
}

// A title folder set by the host, with a few files.
class TitleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder.Root() / "Content");
        fs::create_directories(folder.Root() / "a");
        VraTest::WriteFile(folder.Path("Content/a.png"), "png");
        VraTest::WriteFile(folder.Path("a.txt"), "txt");
        VraTest::WriteFile(folder.Path("a/b"), "ab");
        VraTest::WriteFile(folder.Path("a/c"), "ac");
        VraTest::WriteFile(folder.Path("\xC3\x9C" "ber.txt"), "umlaut");
        VraTest::WriteFile(folder.Path("empty.bin"), "");
        TitleLocation::setPathProperty(Root());
    }

    std::string Root() const { return folder.Root().generic_string(); }

    template <typename TException>
    TException Failure(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const TException& e) {
            return e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "other exception: " << e.what();
            throw;
        }
        ADD_FAILURE() << "nothing thrown";
        throw std::logic_error("nothing thrown");
    }

    VraTest::TemporaryFolder folder;
    VraTest::LogCapture quiet;
};

TEST_F(TitleFiles, OpensNamesThatStayInsideTheFolder)
{
    const std::vector<std::pair<std::string, const char*>> table = {
        {"Content\\a.png", "png"},
        {"content/A.PNG", "png"},
        {"./a.txt", "txt"},
        {"a/./b", "ab"},
        {"a/././b", "ab"},
        {"a/b/../c", "ac"},
        {"A\\C", "ac"},
        {"\xC3\x9C" "ber.txt", "umlaut"},
    };
    for (const auto& [name, content] : table) {
        const std::unique_ptr<System::IO::Stream> stream = TitleContainer::OpenStream(name);
        ASSERT_NE(stream, nullptr) << name;
        EXPECT_FALSE(stream->getCanWriteProperty()) << name;
        EXPECT_EQ(stream->getPositionProperty(), 0) << name;
        EXPECT_EQ(ReadAll(*stream), content) << name;
    }
}

TEST_F(TitleFiles, RefusesNamesThatAreAbsoluteOrClimbOut)
{
    const std::vector<std::string> names = {"x/../../y", "..", "../a", "/a", "\\a", "C:/a", "c:\\a", "a:b", "a?b",
        "a|b", "a\"b", "a*b", "a<b", "a>b", "/../a", "a/../..", "..\\Content\\a.png"};
    for (const std::string& name : names) {
        const auto e = Failure<System::ArgumentException>([&] { TitleContainer::OpenStream(name); });
        EXPECT_EQ(e.getMessageProperty(), invalidName) << name;
        EXPECT_EQ(e.getInnerExceptionProperty(), nullptr) << name;
    }
    const auto e = Failure<System::ArgumentNullException>([] { TitleContainer::OpenStream(""); });
    EXPECT_EQ(e.getParamNameProperty(), "name");
}

TEST_F(TitleFiles, RefusesTextThatCannotBeATitleUri)
{
    const auto notUtf8 = Failure<System::ArgumentException>([] { TitleContainer::OpenStream("a\xFF.png"); });
    EXPECT_EQ(notUtf8.getMessageProperty(), invalidName);
    EXPECT_THROW(std::rethrow_exception(notUtf8.getInnerExceptionProperty()), fs::filesystem_error);

    // Length counts UTF-16 units: each of these faces is two.
    std::string face = "\xF0\x9F\x98\x80";
    std::string longest;
    for (int i = 0; i < 32759; ++i) {
        longest += face;
    }
    longest += "a";
    const auto tooLong = Failure<System::ArgumentException>([&] { TitleContainer::OpenStream(longest + "b"); });
    ASSERT_NE(tooLong.getInnerExceptionProperty(), nullptr);
    try {
        std::rethrow_exception(tooLong.getInnerExceptionProperty());
    } catch (const System::UriFormatException& inner) {
        EXPECT_EQ(inner.getMessageProperty(), "The title URI exceeds the XNA4 length limit.");
    }
    // One unit less passes the name rules and fails only when opened.
    EXPECT_THROW(TitleContainer::OpenStream(longest), System::InvalidOperationException);
}

TEST_F(TitleFiles, ReportsMissingFilesByTheirName)
{
    const auto missingFolder =
        Failure<System::IO::FileNotFoundException>([] { TitleContainer::OpenStream("Missing\\a.png"); });
    EXPECT_EQ(missingFolder.getMessageProperty(), "Could not find title file 'Missing/a.png'.");
    EXPECT_EQ(missingFolder.getFileNameProperty(), "Missing/a.png");

    const auto missingFile =
        Failure<System::IO::FileNotFoundException>([] { TitleContainer::OpenStream("Content/none.png"); });
    EXPECT_EQ(missingFile.getMessageProperty(), "Unable to find the specified file.");
    EXPECT_EQ(missingFile.getFileNameProperty(), Root() + "/Content/none.png");

    const auto zeroByte = Failure<System::IO::FileNotFoundException>(
        [] { TitleContainer::OpenStream(std::string_view("a\0b", 3)); });
    EXPECT_EQ(zeroByte.getMessageProperty(), std::string("Could not find title file 'a") + '\0' + "b'.");
    EXPECT_EQ(zeroByte.getFileNameProperty(), "");
}

TEST_F(TitleFiles, FoldersCannotBeOpened)
{
    const auto folderName = Failure<System::InvalidOperationException>([] { TitleContainer::OpenStream("a/b/.."); });
    EXPECT_EQ(folderName.getMessageProperty(), "Could not open title file 'a/'.");
    EXPECT_NE(folderName.getInnerExceptionProperty(), nullptr);
    const auto titleFolder = Failure<System::InvalidOperationException>([] { TitleContainer::OpenStream("."); });
    EXPECT_EQ(titleFolder.getMessageProperty(), "Could not open title file ''.");
}

TEST_F(TitleFiles, LogsTheRequestAndTheResolvedPathOnlyForAcceptedNames)
{
    VraTest::LogCapture log;
    TitleContainer::OpenStream("content\\A.png");
    EXPECT_THROW(TitleContainer::OpenStream("Content/none.png"), System::IO::FileNotFoundException);
    EXPECT_THROW(TitleContainer::OpenStream("../a"), System::ArgumentException);
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string>{"[INFO][APPLICATION] [TitleContainer] OpenStream requested: content\\\\A.png",
            "[INFO][APPLICATION] [TitleContainer] Resolved path: " + Root() + "/Content/a.png",
            "[INFO][APPLICATION] [TitleContainer] OpenStream requested: Content/none.png",
            "[INFO][APPLICATION] [TitleContainer] Resolved path: " + Root() + "/Content/none.png"}));
}

TEST_F(TitleFiles, ReadToPointerReturnsTheWholeFile)
{
    std::uint64_t size = 99;
    void* block = TitleContainer::ReadToPointer("CONTENT\\a.png", size);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(block, "png", 3), 0);
    TitleContainer::FreePointer(block);

    block = TitleContainer::ReadToPointer("empty.bin", size);
    EXPECT_EQ(size, 0u);
    TitleContainer::FreePointer(block);
    TitleContainer::FreePointer(nullptr);
}

TEST_F(TitleFiles, ReadToPointerKeepsToTheTitleFolder)
{
    VraTest::WriteFile((folder.Root().parent_path() / (folder.Root().filename().string() + "-outside")).string(), "x");
    const std::string outside = "../" + folder.Root().filename().string() + "-outside";
    for (const std::string& name : {outside, Root() + "/a.txt", std::string("/etc/hostname"), std::string("C:/a")}) {
        std::uint64_t size = 7;
        const auto e = Failure<System::ArgumentException>([&] { TitleContainer::ReadToPointer(name, size); });
        EXPECT_EQ(e.getMessageProperty(), invalidName) << name;
        EXPECT_EQ(size, 7u) << name;
    }
    fs::remove(folder.Root().parent_path() / (folder.Root().filename().string() + "-outside"));
    std::uint64_t size = 7;
    EXPECT_THROW(TitleContainer::ReadToPointer("", size), System::ArgumentNullException);
}

TEST_F(TitleFiles, ReadToPointerReportsFilesItCannotRead)
{
    for (const char* name : {"Content/none.png", "Content", "."}) {
        std::uint64_t size = 7;
        const auto e = Failure<System::IO::FileNotFoundException>([&] { TitleContainer::ReadToPointer(name, size); });
        const std::string fullPath = TitleContainer::ResolveRealPath(VRA::Internal::CleanTitleFileName(name));
        EXPECT_EQ(e.getMessageProperty(), "Could not find file '" + fullPath + "'.") << name;
        EXPECT_EQ(e.getFileNameProperty(), fullPath) << name;
        EXPECT_EQ(size, 0u) << name;
    }
}

// A pipe would block the read for good and a device would never end.
TEST_F(TitleFiles, ReadToPointerRefusesFilesThatAreNotRegular)
{
    ASSERT_EQ(::mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.Root() / "zero");
    for (const char* name : {"pipe", "zero"}) {
        std::uint64_t size = 7;
        const auto e = Failure<System::IO::FileNotFoundException>([&] { TitleContainer::ReadToPointer(name, size); });
        EXPECT_EQ(e.getFileNameProperty(), Root() + "/" + name);
        EXPECT_EQ(size, 0u) << name;
    }
}

TEST_F(TitleFiles, ReadToPointerRefusesFilesBeyondTheStreamRange)
{
    VraTest::WriteFile(folder.Path("huge.bin"), "");
    std::error_code error;
    fs::resize_file(folder.Root() / "huge.bin", 0x80000000ULL, error);
    if (error) {
        GTEST_SKIP() << "no sparse files here: " << error.message();
    }
    std::uint64_t size = 7;
    const auto e = Failure<System::IO::IOException>([&] { TitleContainer::ReadToPointer("huge.bin", size); });
    EXPECT_EQ(e.getMessageProperty(), "[TitleContainer] File too large to read whole: " + Root() + "/huge.bin");
    EXPECT_EQ(size, 0u);
}

TEST_F(TitleFiles, PathsAreCombinedWithTheTitleFolderLexically)
{
    TitleLocation::setPathProperty("/game/");
    EXPECT_EQ(TitleContainer::CombineTitlePath("Content/a.png"), "/game/Content/a.png");
    EXPECT_EQ(TitleContainer::CombineTitlePath(""), "/game/");
    EXPECT_EQ(TitleContainer::CombineTitlePath("a/./b/../c"), "/game/a/c");
    EXPECT_EQ(TitleContainer::CombineTitlePath("a//b/"), "/game/a/b/");
    EXPECT_EQ(TitleContainer::CombineTitlePath("/elsewhere/x"), "/elsewhere/x");
    TitleLocation::setPathProperty("/game");
    EXPECT_EQ(TitleContainer::CombineTitlePath("x"), "/game/x");
    TitleLocation::setPathProperty("");
    EXPECT_EQ(TitleContainer::CombineTitlePath("a/../../x"), "../x");
}

TEST_F(TitleFiles, RootedNamesResolveWithoutTheTitleFolder)
{
    EXPECT_EQ(TitleContainer::ResolveRealPath(Root() + "/CONTENT/./A.png"), Root() + "/Content/a.png");
    EXPECT_EQ(TitleContainer::ResolveRealPath("content/a.PNG"), Root() + "/Content/a.png");
}

TEST(TitleContainerPaths, RootedAndSeparatorRules)
{
    const std::vector<std::pair<const char*, bool>> rooted = {{"/x", true}, {"C:/x", true}, {"c:\\x", true},
        {"\\x", false}, {"C:x", false}, {"1:/x", false}, {"", false}, {"x/", false}, {"C:", false}};
    for (const auto& [text, expected] : rooted) {
        EXPECT_EQ(TitleContainer::IsPathRooted(text), expected) << text;
    }
    EXPECT_EQ(TitleContainer::NormalizeFilePathSeparators("a\\b/c\\\\"), "a/b/c//");
}

TEST(TitleLocationSetting, EmptyTextIsAPublishedValue)
{
    TitleLocation::setPathProperty("");
    EXPECT_EQ(TitleLocation::Path(), "");
    const std::optional<std::string> published = VRA::Internal::TryGetTitlePath();
    ASSERT_TRUE(published.has_value());
    EXPECT_EQ(*published, "");
    TitleLocation::setPathProperty("/b");
    EXPECT_EQ(TitleLocation::getPathProperty(), "/b");
    EXPECT_EQ(VRA::Internal::TryGetTitlePath(), std::optional<std::string>("/b"));
}

}  // namespace
