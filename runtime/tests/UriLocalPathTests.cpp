#include "runtime/InvalidOperationException.h"
#include "runtime/Uri.h"
#include "runtime/UriDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace System;

namespace {

TEST(UriDotSegments, FollowTheRfcAlgorithmOnLiteralDotsOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/c/./../../g", "/a/g"},
        {"mid/content=5/../6", "mid/6"},
        {"a/..", "/"},
        {"../a", "a"},
        {"./a", "a"},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"/", "/"},
        {"/.", "/"},
        {"/..", "/"},
        {"/a/b/..", "/a/"},
        {"/a/.", "/a/"},
        {"x/../..", "/"},
        {"/../../g", "/g"},
        {"/a//b/../c", "/a//c"},
        {"/a/.../b", "/a/.../b"},
        {"/a/.b/c./..", "/a/.b/"},
        {"/a/%2e%2e/b", "/a/%2e%2e/b"},
        {"/a\\..\\b", "/a\\..\\b"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(System::detail::removeDotSegments(path), expected) << path;
    }
}

TEST(UriDotSegments, LongRunsOfParentSegmentsStayLinear)
{
    std::string path;
    for (int i = 0; i < 20000; ++i) {
        path += "/seg/..";
    }
    EXPECT_EQ(System::detail::removeDotSegments(path + "/end"), "/end");
}

struct LocalPathCase {
    const char* name;
    std::string text;
    std::string localPath;
};

class UriLocalPath : public ::testing::TestWithParam<LocalPathCase> {};

TEST_P(UriLocalPath, IsWhatTheFileSystemUnderstands)
{
    const LocalPathCase& c = GetParam();
    EXPECT_EQ(Uri(c.text).getLocalPathProperty(), c.localPath);
}

INSTANTIATE_TEST_SUITE_P(Forms, UriLocalPath,
    ::testing::Values(
        // Drive paths.
        LocalPathCase{"DriveInFileUri", "file:///C:/x/y", "C:\\x\\y"},
        LocalPathCase{"BarAfterDriveLetter", "file:///C|/x", "C:\\x"},
        LocalPathCase{"DriveInFileUriIsDecoded", "file:///C:/a%20b/%41", "C:\\a b\\A"},
        LocalPathCase{"DriveTextNotDecoded", "C:\\a%20b", "C:\\a%20b"},
        LocalPathCase{"ShortestDriveText", "C:/", "C:\\"},
        LocalPathCase{"DriveTextDotSegments", "C:\\dir\\..\\f.txt", "C:\\f.txt"},
        LocalPathCase{"DriveTextWithBar", "C|/x/./y", "C:\\x\\y"},
        LocalPathCase{"DriveTextKeepsQueryMark", "C:/a?b#c", "C:\\a?b#c"},
        // Servers.
        LocalPathCase{"HostGivesUncPath", "file://Server/share/f.txt", "\\\\server\\share\\f.txt"},
        LocalPathCase{"ServerInsidePath", "file:////server/share/x", "\\\\server\\share\\x"},
        LocalPathCase{"ServerInsidePathWithoutShare", "file:////server", "\\\\server\\"},
        LocalPathCase{"OnlySlashes", "file:////", "//"},
        LocalPathCase{"HostAndDrive", "file://server/C:/x/../y", "\\\\server\\C:\\y"},
        // Other file paths keep forward slashes.
        LocalPathCase{"PlainFilePath", "file:///x/y", "/x/y"},
        LocalPathCase{"EscapedDotsRemovedAfterDecoding", "file:///a/%2e%2e/b", "/b"},
        LocalPathCase{"DecodedBackslashInFileUri", "file:///a%5Cb", "/a/b"},
        // Other schemes.
        LocalPathCase{"DecodedBackslashInOtherScheme", "http://h/a%5Cb", "/a\\b"},
        LocalPathCase{"LiteralBackslashInOtherScheme", "http://h/a\\b", "/a/b"},
        LocalPathCase{"OtherSchemeDotSegments", "http://h/a/../b%20c", "/b c"},
        LocalPathCase{"OpaqueKeepsDotSegments", "urn:a/../b%20c", "a/../b c"},
        LocalPathCase{"MailToWithoutSlash", "mailto:user@example.com", ""},
        LocalPathCase{"MailToFromFirstSlash", "MAILTO:x/a/../b", "/a/../b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UriLocalPath, DecodesOnlyWholeWellFormedCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"%41", "A"},
        {"%41%42", "AB"},
        {"%2F", "/"},
        {"%00", std::string(1, '\0')},
        {"%C2%80", "\xC2\x80"},
        {"%e2%82%ac", "\xE2\x82\xAC"},
        {"%e2%82%ac%41", "\xE2\x82\xAC" "A"},
        {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
        {"%25%34%31", "%41"},
        {"%80", "%80"},
        {"%C0%80", "%C0%80"},
        {"%ED%A0%80", "%ED%A0%80"},
        {"%F4%90%80%80", "%F4%90%80%80"},
        {"%e2%82x", "%e2%82x"},
        {"%e2%82", "%e2%82"},
        {"%zz", "%zz"},
        {"a%4", "a%4"},
        {"a%", "a%"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    for (const auto& [escaped, decoded] : cases) {
        EXPECT_EQ(Uri("http://h/" + escaped).getLocalPathProperty(), "/" + decoded) << escaped;
    }
}

TEST(UriLocalPath, RelativeUriIsRefused)
{
    const Uri relative("a/b", UriKind::Relative);
    EXPECT_THROW((void)relative.getLocalPathProperty(), InvalidOperationException);
}

}  // namespace
