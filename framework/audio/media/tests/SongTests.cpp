#include "framework/audio/media/Album.h"
#include "framework/audio/media/AlbumCollection.h"
#include "framework/audio/media/Artist.h"
#include "framework/audio/media/Genre.h"
#include "framework/audio/media/MediaQueue.h"
#include "framework/audio/media/Song.h"
#include "framework/audio/media/SongCollection.h"
#include "framework/audio/media/SongLocation.h"
#include "framework/audio/media/tests/MediaTestFiles.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

namespace Microsoft::Xna::Framework::Media {
namespace {

using VRA::Internal::Media::Testing::MediaTempFolder;
using VRA::Internal::Media::Testing::ScopedMediaTitlePath;

TEST(SongLocationTest, LocalFileUrisBecomePaths)
{
    const std::pair<const char*, const char*> cases[] = {
        {"file:///C:/Music/My%20Song.ogg", "C:/Music/My Song.ogg"},
        {"file://localhost/C:/x.ogg", "C:/x.ogg"},
        {"file://LocalHost/music/x.ogg", "/music/x.ogg"},
        {"file://server/share/a.ogg", "//server/share/a.ogg"},
        {"FILE:/C:/a.ogg#t=10", "C:/a.ogg"},
        {"file:///music/a%3Fb.ogg?x=1", "/music/a?b.ogg"},
        {"file:/", "/"},
        {"C:\\Music\\a.ogg", "C:\\Music\\a.ogg"},
        {"c:relative.ogg", "c:relative.ogg"},
    };
    for (const auto& [location, path] : cases) {
        SCOPED_TRACE(location);
        EXPECT_EQ(SongFilePathFromLocation(location), path);
    }
}

TEST(SongLocationTest, OtherUrisAreRefused)
{
    for (const char* location : {"http://host/a.ogg", "file:", "file:a.ogg", "file://localhost", "file://",
                                 "file:#frag", "mailto:a@b"}) {
        SCOPED_TRACE(location);
        try {
            SongFilePathFromLocation(location);
            ADD_FAILURE() << "accepted";
        } catch (const System::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "Only local file URIs are supported for now.");
        }
    }
}

TEST(SongLocationTest, RelativePathsResolveAgainstTheTitlePath)
{
    const ScopedMediaTitlePath title("D:/Game");
    EXPECT_EQ(SongFilePathFromLocation("Content/music/music001.ogg"), "D:/Game/Content/music/music001.ogg");
    EXPECT_EQ(SongFilePathFromLocation("/abs/a.ogg"), "/abs/a.ogg");
}

TEST(SongLocationTest, PercentDecodeKeepsMalformedEscapes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a%2", "a%2"}, {"a%zz1", "a%zz1"}, {"100%", "100%"}, {"%41%62", "Ab"}, {"a+b", "a+b"}, {"%e2%82%AC", "\xE2\x82\xAC"},
    };
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(PercentDecode(text), decoded);
    }
}

TEST(SongTest, FromUriResolvesAndMarksTheSongUntagged)
{
    MediaTempFolder folder;
    folder.write("Content/music/music001.ogg", {1, 2, 3});
    const ScopedMediaTitlePath title(folder.path(""));
    const std::unique_ptr<Song> song = Song::FromUri("music", "Content/music/music001.ogg");
    EXPECT_EQ(std::filesystem::path(song->getHandle()), std::filesystem::path(folder.path("Content/music/music001.ogg")));
    EXPECT_EQ(song->getNameProperty(), "music");
    EXPECT_EQ(song->ToString(), "music");
    EXPECT_EQ(song->getTrackNumberProperty(), -1);
    EXPECT_EQ(song->getRatingProperty(), -1);
    EXPECT_EQ(song->getDurationProperty(), System::TimeSpan::Zero);
    EXPECT_FALSE(song->getIsRatedProperty());
    EXPECT_FALSE(song->getIsProtectedProperty());
    EXPECT_EQ(song->getPlayCountProperty(), 0);
    EXPECT_EQ(song->getAlbumProperty(), Song::EmptyAlbumInternal());
    EXPECT_EQ(song->getArtistProperty(), Song::EmptyArtistInternal());
    EXPECT_EQ(song->getGenreProperty(), Song::EmptyGenreInternal());
    EXPECT_EQ(song->getAlbumProperty()->getArtistProperty(), Song::EmptyArtistInternal());
    EXPECT_EQ(song->getArtistProperty()->getAlbumsProperty()->getCountProperty(), 0);
    EXPECT_EQ(song->getGenreProperty()->getSongsProperty()->getCountProperty(), 0);

    const std::unique_ptr<Song> byUri = Song::FromUri("again", "file://" + folder.path("Content/music/music001.ogg"));
    EXPECT_TRUE(*song == *byUri);
}

TEST(SongTest, FromUriReportsTheNameFirstThenTheMissingFile)
{
    EXPECT_THROW(Song::FromUri("", "http://x"), System::ArgumentOutOfRangeException);
    try {
        Song::FromUri("n", "");
        ADD_FAILURE() << "no error";
    } catch (const System::IO::FileNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Could not find file ''.");
    }
    MediaTempFolder folder;
    const std::string missing = folder.path("missing.ogg");
    try {
        Song song(missing, "n", 1500);
        ADD_FAILURE() << "no error";
    } catch (const System::IO::FileNotFoundException& error) {
        EXPECT_EQ(std::string(error.what()), "Could not find file '" + missing + "'.");
        EXPECT_EQ(error.getFileNameProperty(), missing);
    }
}

TEST(SongTest, SongsOfOneFileAreEqualWhateverTheirNames)
{
    MediaTempFolder folder;
    const std::string path = folder.write("a.ogg", {1});
    Song first(path, "one", 1500);
    Song second(path, "two");
    Song other(folder.write("b.ogg", {1}), "one");
    EXPECT_EQ(first.getDurationProperty(), System::TimeSpan::FromMilliseconds(1500));
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first.Equals(static_cast<const System::Object*>(&second)));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_FALSE(first == other);
    EXPECT_TRUE(first != other);
    EXPECT_FALSE(first.Equals(static_cast<const System::Object*>(Song::EmptyArtistInternal())));

    Song copy(first);
    EXPECT_TRUE(copy == first);
    EXPECT_EQ(copy.getNameProperty(), "one");

    second.Dispose();
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first != second);
    EXPECT_FALSE(first.Equals(&second));
    EXPECT_TRUE(second == second);
    EXPECT_THROW((void)(second == first), System::ObjectDisposedException);
    EXPECT_THROW(second.getNameProperty(), System::ObjectDisposedException);
    EXPECT_THROW(second.GetHashCode(), System::ObjectDisposedException);
    // The handle and the setters stay usable.
    second.setPlayCountProperty(4);
    second.setDurationProperty(System::TimeSpan::Zero);
    EXPECT_EQ(second.getHandle(), path);
    EXPECT_TRUE(second.getIsDisposedProperty());
}

TEST(SongCollectionTest, IndexesAndRefusesUseAfterDisposal)
{
    MediaTempFolder folder;
    Song song(folder.write("a.ogg", {1}), "a");
    SongCollection songs({&song, &song});
    EXPECT_EQ(songs.getCountProperty(), 2);
    EXPECT_EQ(songs[1], &song);
    EXPECT_THROW(songs[2], System::ArgumentOutOfRangeException);
    EXPECT_THROW(songs[-1], System::ArgumentOutOfRangeException);
    songs.Dispose();
    EXPECT_TRUE(songs.getIsDisposedProperty());
    EXPECT_FALSE(song.getIsDisposedProperty());
    try {
        songs.getCountProperty();
        ADD_FAILURE() << "no error";
    } catch (const System::ObjectDisposedException& error) {
        EXPECT_EQ(error.getObjectNameProperty(), "SongCollection");
    }
    EXPECT_THROW(songs.begin(), System::ObjectDisposedException);
}

TEST(MediaQueueTest, ActiveIndexIsClampedToTheQueue)
{
    MediaTempFolder folder;
    const std::string path = folder.write("a.ogg", {1});
    MediaQueue queue;
    EXPECT_EQ(queue.getActiveSongIndexProperty(), -1);
    queue.setActiveSongIndexProperty(3);
    EXPECT_EQ(queue.getActiveSongIndexProperty(), -1);
    EXPECT_EQ(queue.getActiveSongProperty(), nullptr);
    for (const char* name : {"a", "b", "c"}) {
        queue.Add(std::make_unique<Song>(path, name));
    }
    const std::pair<int, int> cases[] = {{5, 2}, {-4, 0}, {1, 1}, {2, 2}};
    for (const auto& [requested, stored] : cases) {
        queue.setActiveSongIndexProperty(requested);
        EXPECT_EQ(queue.getActiveSongIndexProperty(), stored);
        EXPECT_EQ(queue.getActiveSongProperty(), queue[stored]);
    }
    EXPECT_EQ(queue[0]->getNameProperty(), "a");
    EXPECT_THROW(queue[3], System::ArgumentOutOfRangeException);
    queue.Clear();
    EXPECT_EQ(queue.getCountProperty(), 0);
    EXPECT_EQ(queue.getActiveSongIndexProperty(), -1);
    EXPECT_EQ(queue.GetTypeName(), "Microsoft.Xna.Framework.Media.MediaQueue");
}

}  // namespace
}  // namespace Microsoft::Xna::Framework::Media
