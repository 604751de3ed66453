#include "framework/audio/media/AudioTagParser.h"
#include "framework/audio/media/TagFileBytes.h"
#include "framework/audio/media/TagText.h"
#include "framework/audio/media/tests/MediaTestFiles.h"
#include "framework/audio/media/tests/TagBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace VRA::Internal::Media {
namespace {

using namespace Testing;

AudioTags id3Tags(const Bytes& file)
{
    AudioTags tags;
    AudioTagParser::TryReadId3v2(file, tags);
    return tags;
}

struct Id3TextCase {
    const char* name;
    std::uint8_t encoding;
    Bytes text;
    std::string expected;
};

TEST(Id3v2TagsTest, TextEncodingsBecomeUtf8)
{
    const Id3TextCase cases[] = {
        {"latin1", 0, {'C', 'a', 'f', 0xE9}, "Caf\xC3\xA9"},
        {"latin1 stops at zero", 0, {'A', 0, 'B'}, "A"},
        {"utf16 big-endian mark", 1, {0xFE, 0xFF, 0x00, 'A', 0x00, 'B'}, "AB"},
        {"utf16 little-endian mark", 1, {0xFF, 0xFE, 'A', 0x00, 'B', 0x00}, "AB"},
        {"utf16 without mark is little-endian", 1, {'A', 0x00, 'B', 0x00}, "AB"},
        {"utf16 mark alone", 1, {0xFE, 0xFF}, ""},
        {"utf16 first string only", 1, {0xFF, 0xFE, 'A', 0, 0, 0, 'B', 0}, "A"},
        {"utf16 odd last byte ignored", 1, {0xFF, 0xFE, 'A', 0, 'B'}, "A"},
        {"utf16 surrogate pair", 2, {0xD8, 0x3D, 0xDE, 0x00}, "\xF0\x9F\x98\x80"},
        {"utf16 lone high surrogate kept", 2, {0xD8, 0x3D, 0x00, 'A'}, "\xED\xA0\xBD" "A"},
        {"utf16 lone low surrogate kept", 2, {0xDC, 0x00}, "\xED\xB0\x80"},
        {"utf16be three-byte form", 2, {0x20, 0xAC}, "\xE2\x82\xAC"},
        {"utf8 as stored", 3, {0xE2, 0x82, 0xAC, 0, 'x'}, "\xE2\x82\xAC"},
        {"unknown encoding as stored", 9, {'h', 'i'}, "hi"},
        {"empty payload", 0, {}, ""},
    };
    for (const Id3TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioTags tags;
        tags.title = "before";
        EXPECT_TRUE(AudioTagParser::TryReadId3v2(id3Tag(id3TextFrame("TIT2", c.encoding, c.text)), tags));
        EXPECT_EQ(tags.title, c.expected);
        EXPECT_TRUE(tags.hasTags);
    }
}

TEST(Id3v2TagsTest, FramesFillTheirFieldsAndTheLastDuplicateWins)
{
    const AudioTags tags = id3Tags(id3Tag(
        id3TextFrame("TIT2", 0, bytesOf("Song")) + id3TextFrame("TPE1", 0, bytesOf("First")) +
        id3TextFrame("TALB", 0, bytesOf("Record")) + id3TextFrame("TCON", 0, bytesOf("(17)")) +
        id3TextFrame("TXXX", 0, bytesOf("ignored")) + id3TextFrame("TPE1", 0, bytesOf("Second")) +
        id3TextFrame("TRCK", 0, bytesOf("3/12"))));
    EXPECT_EQ(tags.title, "Song");
    EXPECT_EQ(tags.artist, "Second");
    EXPECT_EQ(tags.album, "Record");
    EXPECT_EQ(tags.genre, "(17)");
    EXPECT_EQ(tags.trackNumber, 3);
}

TEST(Id3v2TagsTest, TrackNumberTakesLeadingDigitsOnly)
{
    EXPECT_EQ(id3Tags(id3Tag(id3TextFrame("TRCK", 0, bytesOf("A3")))).trackNumber, 0);
    EXPECT_EQ(id3Tags(id3Tag(id3TextFrame("TRCK", 0, bytesOf("12")))).trackNumber, 12);
    EXPECT_EQ(id3Tags(id3Tag(id3TextFrame("TRCK", 0, bytesOf("5") ) + id3TextFrame("TRCK", 0, {}))).trackNumber, 0);
}

TEST(Id3v2TagsTest, PopularimeterRatingScalesToTenths)
{
    const std::pair<std::uint8_t, int> cases[] = {{255, 10}, {1, 1}, {38, 1}, {39, 2}, {63, 2}, {128, 5}, {243, 10}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(int{stored});
        AudioTags tags;
        // A rating alone is not a text frame, yet it is tag content.
        EXPECT_FALSE(AudioTagParser::TryReadId3v2(id3Tag(id3Frame("POPM", bytesOf("a@b") + Bytes{0, stored, 0, 0, 0, 1})), tags));
        EXPECT_EQ(tags.rating, expected);
        EXPECT_TRUE(tags.hasRating);
        EXPECT_TRUE(tags.hasTags);
    }
    for (const Bytes& body : {bytesOf("a@b") + Bytes{0, 0}, bytesOf("a@b") + Bytes{0}, bytesOf("no terminator")}) {
        const AudioTags tags = id3Tags(id3Tag(id3Frame("POPM", body)));
        EXPECT_EQ(tags.rating, 0);
        EXPECT_FALSE(tags.hasRating);
        EXPECT_FALSE(tags.hasTags);
    }
}

TEST(Id3v2TagsTest, FrameSizesAreSyncsafeFromVersionFour)
{
    // A 130-byte body: syncsafe 00 00 01 02, but 258 when read plainly.
    const Bytes title = bytesOf(std::string(129, 'x'));
    Bytes tag = id3Tag(id3TextFrame("TIT2", 0, title, 4) + id3TextFrame("TALB", 0, bytesOf("R"), 4), 4);
    EXPECT_EQ(id3Tags(tag).title, std::string(129, 'x'));
    EXPECT_EQ(id3Tags(tag).album, "R");
    tag[3] = 3;
    AudioTags plainRead;
    EXPECT_FALSE(AudioTagParser::TryReadId3v2(tag, plainRead));

    Bytes plain = id3Tag(id3TextFrame("TIT2", 0, title, 3), 3);
    EXPECT_EQ(id3Tags(plain).title, std::string(129, 'x'));
    // Read as syncsafe, 00 00 00 82 is a two-byte frame.
    plain[3] = 4;
    EXPECT_EQ(id3Tags(plain).title, "x");
}

TEST(Id3v2TagsTest, WalkEndsAtPaddingZeroSizeOrOverrun)
{
    const Bytes afterPadding = id3Tag(id3TextFrame("TIT2", 0, bytesOf("A")) + Bytes(12, 0) +
                                      id3TextFrame("TALB", 0, bytesOf("B")));
    EXPECT_EQ(id3Tags(afterPadding).title, "A");
    EXPECT_EQ(id3Tags(afterPadding).album, "");

    const Bytes afterZeroSize = id3Tag(id3TextFrame("TIT2", 0, bytesOf("A")) + bytesOf("TPE1") +
                                       Bytes{0, 0, 0, 0, 0, 0} + id3TextFrame("TALB", 0, bytesOf("B")));
    EXPECT_EQ(id3Tags(afterZeroSize).album, "");

    // The tag size cuts the second frame short.
    Bytes cut = id3Tag(id3TextFrame("TIT2", 0, bytesOf("A")) + id3TextFrame("TALB", 0, bytesOf("Bee")));
    cut[9] = static_cast<std::uint8_t>(cut[9] - 1);
    EXPECT_EQ(id3Tags(cut).title, "A");
    EXPECT_EQ(id3Tags(cut).album, "");
}

TEST(Id3v2TagsTest, UnsynchronisationAndExtendedHeaderAreNotInterpreted)
{
    // Flags say unsynchronised: the body is still read as stored, so an
    // inserted zero after 0xFF ends the Latin-1 text.
    Bytes unsynchronised = id3Tag(id3TextFrame("TIT2", 0, Bytes{'A', 0xFF, 0x00, 'B'}));
    unsynchronised[5] = 0x80;
    EXPECT_EQ(id3Tags(unsynchronised).title, "A\xC3\xBF");

    // An extended header is read as a frame and, being unknown, skipped.
    Bytes extended = id3Tag(id3Frame("XHDR", Bytes{0, 0}) + id3TextFrame("TIT2", 0, bytesOf("T")));
    extended[5] = 0x40;
    EXPECT_EQ(id3Tags(extended).title, "T");
}

TEST(Id3v2TagsTest, NoTagMeansFalse)
{
    const Bytes cases[] = {{}, bytesOf("ID3"), bytesOf("XYZ") + Bytes(30, 0), id3Tag({}, 3, 9),
                           id3Tag(id3Frame("PRIV", Bytes{1}))};
    for (const Bytes& file : cases) {
        AudioTags tags;
        EXPECT_FALSE(AudioTagParser::TryReadId3v2(file, tags));
        EXPECT_FALSE(tags.hasTags);
    }
}

TEST(Utf16TextTest, ShortInputIsEmpty)
{
    const std::uint8_t one[] = {'A'};
    EXPECT_EQ(Utf16ToUtf8(one, 1, false), "");
    EXPECT_EQ(Utf16ToUtf8(nullptr, 0, true), "");
}

AudioTags vorbisTags(const Bytes& file, bool expectedResult)
{
    AudioTags tags;
    EXPECT_EQ(AudioTagParser::TryReadVorbisComments(file, tags), expectedResult);
    return tags;
}

TEST(VorbisCommentTagsTest, CommentsApplyByKeyInAnyCase)
{
    const AudioTags tags = vorbisTags(
        oggPage(bytesOf("\x01vorbis identification")) +
            oggPage(vorbisCommentPacket({"TITLE=a=b", "no equals sign", "Artist=One", "ARTIST=Two", "album=",
                                         "GENRE=Ambient", "TRACKNUMBER=7/12", "RATING=50", "OTHER=x"})),
        true);
    EXPECT_EQ(tags.title, "a=b");
    EXPECT_EQ(tags.artist, "Two");
    EXPECT_EQ(tags.album, "");
    EXPECT_EQ(tags.genre, "Ambient");
    EXPECT_EQ(tags.trackNumber, 7);
    EXPECT_EQ(tags.rating, 5);
    EXPECT_TRUE(tags.hasRating);
    EXPECT_TRUE(tags.hasTags);
}

TEST(VorbisCommentTagsTest, HeaderSpanningPagesIsJoined)
{
    const Bytes stream = oggPage(bytesOf("\x01vorbis identification")) +
                         oggPages(vorbisCommentPacket({"TITLE=Across", "ALBUM=Pages"}), 10);
    const AudioTags tags = vorbisTags(stream, true);
    EXPECT_EQ(tags.title, "Across");
    EXPECT_EQ(tags.album, "Pages");
}

TEST(VorbisCommentTagsTest, OnlyTheFirstEightPagesAreSearched)
{
    Bytes stream;
    for (int page = 0; page < 8; ++page) {
        stream = stream + oggPage(bytesOf("audio"));
    }
    stream = stream + oggPage(vorbisCommentPacket({"TITLE=Late"}));
    EXPECT_EQ(vorbisTags(stream, false).title, "");
}

TEST(VorbisCommentTagsTest, MalformedHeadersStopWithoutError)
{
    Bytes badVendor = Bytes{0x03} + bytesOf("vorbis") + littleEndian32(1000) + bytesOf("short");
    vorbisTags(oggPage(badVendor), false);
    vorbisTags(oggPage(Bytes{0x03} + bytesOf("vorbis") + Bytes{1, 0}), false);
    vorbisTags(oggPage(Bytes{0x03} + bytesOf("vorbis") + vorbisCommentBody({})), false);
    vorbisTags(bytesOf("RIFF") + Bytes(40, 0), false);

    // A comment length past the end stops the list but keeps what came before.
    const Bytes truncated = Bytes{0x03} + bytesOf("vorbis") + littleEndian32(4) + bytesOf("test") +
                            littleEndian32(2) + littleEndian32(10) + bytesOf("TITLE=Kept") + littleEndian32(99) +
                            bytesOf("ALBUM=x");
    const AudioTags tags = vorbisTags(oggPage(truncated), true);
    EXPECT_EQ(tags.title, "Kept");
    EXPECT_EQ(tags.album, "");
}

TEST(VorbisCommentTagsTest, PagesStopAtBrokenFraming)
{
    Bytes stream = oggPage(vorbisCommentPacket({"TITLE=X"}));
    stream[0] = 'X';
    vorbisTags(stream, false);

    Bytes cut = oggPage(vorbisCommentPacket({"TITLE=X"}));
    cut.resize(cut.size() - 1);
    vorbisTags(cut, false);
}

TEST(VorbisCommentTagsTest, OpusTagsUseTheirOwnMagic)
{
    AudioTags tags;
    EXPECT_TRUE(AudioTagParser::TryReadOpusTags(
        oggPage(bytesOf("OpusHead") + Bytes(11, 0)) + oggPage(opusTagsPacket({"title=Opus", "artist=Me"})), tags));
    EXPECT_EQ(tags.title, "Opus");
    EXPECT_EQ(tags.artist, "Me");
    AudioTags none;
    EXPECT_FALSE(AudioTagParser::TryReadOpusTags(oggPage(vorbisCommentPacket({"TITLE=V"})), none));
    EXPECT_EQ(none.title, "");
}

TEST(VorbisCommentTagsTest, RatingScaleAndRejects)
{
    const std::pair<const char*, int> cases[] = {{"50", 5},  {"4", 1},    {"1", 1},       {"15", 2},
                                                 {"24", 2},  {"95", 10},  {"1000", 10},   {" +45xyz", 5},
                                                 {"0", 0},   {"-3", 0},   {"abc", 0},     {"99999999999", 0},
                                                 {"", 0},    {"2147483647", 10}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        AudioTags tags;
        AudioTagParser::ApplyRatingIfPresent(tags, "Rating", value);
        EXPECT_EQ(tags.rating, expected);
        EXPECT_EQ(tags.hasRating, expected != 0);
    }
    AudioTags kept;
    AudioTagParser::ApplyRatingIfPresent(kept, "RATING", "80");
    AudioTagParser::ApplyRatingIfPresent(kept, "RATING", "0");
    AudioTagParser::ApplyRatingIfPresent(kept, "SCORE", "20");
    EXPECT_EQ(kept.rating, 8);
}

TEST(FlacCommentTagsTest, FirstVorbisCommentBlockIsRead)
{
    AudioTags tags;
    EXPECT_TRUE(AudioTagParser::TryReadFlacComments(
        bytesOf("fLaC") + flacStreamInfo() + flacBlock(1, Bytes(8, 0), false) +
            flacBlock(4, vorbisCommentBody({"TITLE=Flac", "TRACK=2"}), true),
        tags));
    EXPECT_EQ(tags.title, "Flac");
    EXPECT_EQ(tags.trackNumber, 2);
}

TEST(FlacCommentTagsTest, MalformedFirstBlockHidesLaterOnes)
{
    const Bytes malformed = littleEndian32(500) + bytesOf("vendor");
    AudioTags tags;
    EXPECT_FALSE(AudioTagParser::TryReadFlacComments(
        bytesOf("fLaC") + flacBlock(4, malformed, false) + flacBlock(4, vorbisCommentBody({"TITLE=Later"}), true),
        tags));
    EXPECT_EQ(tags.title, "");
}

TEST(FlacCommentTagsTest, WalkStopsAtLastBlockAndOverruns)
{
    AudioTags tags;
    EXPECT_FALSE(AudioTagParser::TryReadFlacComments(
        bytesOf("fLaC") + flacBlock(0, Bytes(34, 0), true) + flacBlock(4, vorbisCommentBody({"TITLE=After"}), true),
        tags));
    Bytes overrun = bytesOf("fLaC") + flacBlock(4, vorbisCommentBody({"TITLE=Cut"}), true);
    overrun.pop_back();
    EXPECT_FALSE(AudioTagParser::TryReadFlacComments(overrun, tags));
    EXPECT_FALSE(AudioTagParser::TryReadFlacComments(bytesOf("fLaX") + Bytes(40, 0), tags));
    EXPECT_EQ(tags.title, "");
}

TEST(FilenameFallbackTest, FillsOnlyEmptyFieldsFromThePath)
{
    struct Case {
        const char* path;
        const char* presetTitle;
        const char* title;
        const char* album;
        const char* artist;
    };
    const Case cases[] = {
        {"Music/Band/Record/01 Song.mp3", "", "01 Song", "Record", "Band"},
        {"Music/Band/Record/01 Song.mp3", "Tagged", "Tagged", "Record", "Band"},
        {"01 Song.mp3", "", "01 Song", "", ""},
        {"Record/a.b.ogg", "", "a.b", "Record", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AudioTags tags;
        tags.title = c.presetTitle;
        AudioTagParser::ApplyFilenameFallback(c.path, tags);
        EXPECT_EQ(tags.title, c.title);
        EXPECT_EQ(tags.album, c.album);
        EXPECT_EQ(tags.artist, c.artist);
        EXPECT_FALSE(tags.hasTags);
    }
    AudioTags untouched;
    AudioTagParser::ApplyFilenameFallback("bad\xFF/name.mp3", untouched);
    EXPECT_EQ(untouched.title, "");
}

TEST(ReadTagsTest, ExtensionAloneChoosesTheReader)
{
    MediaTempFolder folder;
    const Bytes id3 = id3Tag(id3TextFrame("TIT2", 0, bytesOf("Tagged")));

    const AudioTags upper = AudioTagParser::ReadTags(folder.write("Band/Record/song.MP3", id3));
    EXPECT_EQ(upper.title, "Tagged");
    EXPECT_EQ(upper.album, "Record");
    EXPECT_EQ(upper.artist, "Band");
    EXPECT_TRUE(upper.hasTags);

    const AudioTags wav = AudioTagParser::ReadTags(folder.write("Band/Record/song.wav", id3));
    EXPECT_EQ(wav.title, "song");
    EXPECT_FALSE(wav.hasTags);

    const AudioTags ogg = AudioTagParser::ReadTags(folder.write("x/y.oga", oggPage(vorbisCommentPacket({"TITLE=O"}))));
    EXPECT_EQ(ogg.title, "O");
    const AudioTags opus = AudioTagParser::ReadTags(folder.write("x/y.opus", oggPage(opusTagsPacket({"TITLE=P"}))));
    EXPECT_EQ(opus.title, "P");
    const AudioTags flac = AudioTagParser::ReadTags(
        folder.write("x/y.flac", bytesOf("fLaC") + flacBlock(4, vorbisCommentBody({"TITLE=F"}), true)));
    EXPECT_EQ(flac.title, "F");
}

TEST(ReadTagsTest, MissingOrEmptyFileGetsOnlyTheFallback)
{
    MediaTempFolder folder;
    const AudioTags missing = AudioTagParser::ReadTags(folder.path("Album/missing.mp3"));
    EXPECT_EQ(missing.title, "missing");
    EXPECT_EQ(missing.album, "Album");
    const AudioTags empty = AudioTagParser::ReadTags(folder.write("Album/empty.mp3", {}));
    EXPECT_EQ(empty.title, "empty");
    EXPECT_FALSE(empty.hasTags);
    const AudioTags invalid = AudioTagParser::ReadTags("bad\xFF.mp3");
    EXPECT_EQ(invalid.title, "");
}

TEST(ReadTagsTest, FilesAboveTheSizeLimitAreRefusedClearly)
{
    MediaTempFolder folder;
    const std::string path = folder.write("big.mp3", id3Tag(id3TextFrame("TIT2", 0, bytesOf("Big"))));
    std::filesystem::resize_file(path, MaxTagFileBytes + 1);
    try {
        AudioTagParser::ReadTags(path);
        FAIL() << "no error";
    } catch (const std::length_error& error) {
        EXPECT_NE(std::string(error.what()).find("64 MiB"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("big.mp3"), std::string::npos) << error.what();
    }
    std::vector<std::uint8_t> picture{7};
    EXPECT_THROW(AudioTagParser::ExtractEmbeddedArt(path, picture), std::length_error);
    EXPECT_EQ(picture, std::vector<std::uint8_t>{7});

    std::filesystem::resize_file(path, MaxTagFileBytes);
    EXPECT_EQ(AudioTagParser::ReadTags(path).title, "Big");
}

}  // namespace
}  // namespace VRA::Internal::Media
