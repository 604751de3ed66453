#include "framework/audio/media/Album.h"
#include "framework/audio/media/AlbumCollection.h"
#include "framework/audio/media/Artist.h"
#include "framework/audio/media/Genre.h"
#include "framework/audio/media/tests/MediaTestFiles.h"
#include "framework/graphics/ImageLoader.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/FileStream.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace Microsoft::Xna::Framework::Media {
namespace {

using VRA::Internal::Graphics::ImageData;
using VRA::Internal::Graphics::ImageLoader;
using VRA::Internal::Media::Testing::MediaTempFolder;

Album albumBy(const std::string& name, Artist* artist, const std::string& artPath = "")
{
    return Album(name, artist, nullptr, System::TimeSpan::Zero, artPath, nullptr);
}

TEST(AlbumTest, EqualityComparesNameAndArtistName)
{
    Artist x1("X", nullptr, nullptr);
    Artist x2("X", nullptr, nullptr);
    Artist y("Y", nullptr, nullptr);
    struct Case {
        const char* name;
        std::string leftName;
        Artist* leftArtist;
        Artist* rightArtist;
        bool equal;
    };
    const Case cases[] = {
        {"distinct artists of one name", "Hits", &x1, &x2, true},
        {"artists of other names", "Hits", &x1, &y, false},
        {"one artist missing", "Hits", nullptr, &x1, false},
        {"both artists missing", "Hits", nullptr, nullptr, true},
        {"other album name", "Misses", &x1, &x1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Album left = albumBy(c.leftName, c.leftArtist);
        const Album right = albumBy("Hits", c.rightArtist);
        EXPECT_EQ(left == right, c.equal);
        EXPECT_EQ(left != right, !c.equal);
        EXPECT_EQ(left.Equals(&right), c.equal);
        EXPECT_EQ(left.Equals(static_cast<const System::Object*>(&right)), c.equal);
    }
    const Album hits = albumBy("Hits", &x1);
    EXPECT_EQ(hits.GetHashCode(), albumBy("Hits", &y).GetHashCode());
    EXPECT_EQ(hits.GetHashCode(), Artist("Hits", nullptr, nullptr).GetHashCode());
    EXPECT_FALSE(hits.Equals(static_cast<const System::Object*>(&x1)));
    EXPECT_FALSE(hits.Equals(static_cast<const Album*>(nullptr)));

    // A disposed artist's name still counts.
    x2.Dispose();
    EXPECT_TRUE(albumBy("Hits", &x1) == albumBy("Hits", &x2));
}

TEST(AlbumTest, DisposalRefusesUseButNotSelfComparison)
{
    Album album = albumBy("Hits", nullptr);
    Album other = albumBy("Hits", nullptr);
    other.Dispose();
    EXPECT_FALSE(album == other);
    EXPECT_TRUE(album != other);
    EXPECT_FALSE(album.Equals(&other));

    album.Dispose();
    album.Dispose();
    EXPECT_TRUE(album.getIsDisposedProperty());
    EXPECT_TRUE(album == album);
    EXPECT_FALSE(album != album);
    EXPECT_EQ(album.GetTypeName(), "Microsoft.Xna.Framework.Media.Album");
    EXPECT_THROW(album.Equals(static_cast<const System::Object*>(&other)), System::ObjectDisposedException);
    EXPECT_THROW((void)(album == other), System::ObjectDisposedException);
}

TEST(MediaLibraryDisposalTest, EveryGetterOfADisposedObjectThrowsWithItsName)
{
    Album album = albumBy("A", nullptr, "art.png");
    Artist artist("B", nullptr, nullptr);
    Genre genre("C", nullptr, nullptr);
    AlbumCollection albums({&album});
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Album", [&] { album.getNameProperty(); }},     {"Album", [&] { album.getArtistProperty(); }},
        {"Album", [&] { album.getGenreProperty(); }},    {"Album", [&] { album.getDurationProperty(); }},
        {"Album", [&] { album.getSongsProperty(); }},    {"Album", [&] { album.getHasArtProperty(); }},
        {"Album", [&] { album.GetAlbumArt(); }},         {"Album", [&] { album.GetThumbnail(); }},
        {"Album", [&] { album.ToString(); }},            {"Album", [&] { album.GetHashCode(); }},
        {"Artist", [&] { artist.getNameProperty(); }},   {"Artist", [&] { artist.getAlbumsProperty(); }},
        {"Artist", [&] { artist.getSongsProperty(); }},  {"Artist", [&] { artist.ToString(); }},
        {"Artist", [&] { artist.Equals(&artist); }},     {"Artist", [&] { artist.GetHashCode(); }},
        {"Genre", [&] { genre.getNameProperty(); }},     {"Genre", [&] { genre.getAlbumsProperty(); }},
        {"Genre", [&] { genre.getSongsProperty(); }},    {"Genre", [&] { genre.ToString(); }},
        {"AlbumCollection", [&] { albums.getCountProperty(); }},
        {"AlbumCollection", [&] { albums[0]; }},
        {"AlbumCollection", [&] { albums.begin(); }},
        {"AlbumCollection", [&] { std::as_const(albums).end(); }},
    };
    album.Dispose();
    artist.Dispose();
    genre.Dispose();
    albums.Dispose();
    for (const auto& [objectName, call] : calls) {
        SCOPED_TRACE(objectName);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const System::ObjectDisposedException& error) {
            EXPECT_EQ(error.getObjectNameProperty(), objectName);
            EXPECT_TRUE(std::string(error.what()).starts_with("This object has already been disposed."));
        }
    }
    EXPECT_TRUE(albums.getIsDisposedProperty());
}

TEST(ArtistGenreTest, EqualByNameOnly)
{
    Artist a("X", nullptr, nullptr);
    Artist b("X", reinterpret_cast<AlbumCollection*>(&a), nullptr);
    Genre g("X", nullptr, nullptr);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(static_cast<const System::Object*>(&b)));
    EXPECT_FALSE(a.Equals(static_cast<const System::Object*>(&g)));
    EXPECT_EQ(a.GetHashCode(), g.GetHashCode());
    EXPECT_EQ(g.GetTypeName(), "Microsoft.Xna.Framework.Media.Genre");
    EXPECT_EQ(a.ToString(), "X");
    b.Dispose();
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.Equals(&b));
}

TEST(AlbumCollectionTest, IndexesWithinItsAlbums)
{
    Album first = albumBy("1", nullptr);
    Album second = albumBy("2", nullptr);
    Album third = albumBy("3", nullptr);
    AlbumCollection albums({&first, &second, &third});
    EXPECT_EQ(albums.getCountProperty(), 3);
    EXPECT_EQ(albums[2], &third);
    EXPECT_THROW(albums[3], System::ArgumentOutOfRangeException);
    EXPECT_THROW(albums[-1], System::ArgumentOutOfRangeException);
    int visited = 0;
    for (Album* album : albums) {
        EXPECT_NE(album, nullptr);
        ++visited;
    }
    EXPECT_EQ(visited, 3);
    albums.Dispose();
    EXPECT_FALSE(first.getIsDisposedProperty());
    EXPECT_EQ(albums.ToString(), "Microsoft.Xna.Framework.Media.AlbumCollection");
}

std::vector<std::uint8_t> readAll(System::IO::Stream& stream)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream.getLengthProperty()));
    int done = 0;
    while (done < static_cast<int>(bytes.size())) {
        const int got = stream.Read(bytes.data(), done, static_cast<int>(bytes.size()) - done);
        if (got <= 0) {
            break;
        }
        done += got;
    }
    bytes.resize(static_cast<std::size_t>(done));
    return bytes;
}

std::string writePicture(const MediaTempFolder& folder, const std::string& name, int width, int height)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 90);
    return folder.write(name, ImageLoader::EncodePng(pixels.data(), width, height, width, height));
}

TEST(AlbumArtStreamTest, ThumbnailIsTheFileWhenItFitsAndAReducedPngOtherwise)
{
    MediaTempFolder folder;
    const Album small = albumBy("S", nullptr, writePicture(folder, "small.png", 64, 64));
    EXPECT_TRUE(small.getHasArtProperty());
    const std::unique_ptr<System::IO::Stream> smallThumb = small.GetThumbnail();
    EXPECT_NE(dynamic_cast<System::IO::FileStream*>(smallThumb.get()), nullptr);

    const Album large = albumBy("L", nullptr, writePicture(folder, "large.png", 512, 256));
    const std::unique_ptr<System::IO::Stream> largeThumb = large.GetThumbnail();
    ASSERT_NE(dynamic_cast<System::IO::MemoryStream*>(largeThumb.get()), nullptr);
    const std::vector<std::uint8_t> png = readAll(*largeThumb);
    const ImageData thumb = ImageLoader::LoadFromMemory(png.data(), png.size());
    EXPECT_EQ(thumb.width, 128);
    EXPECT_EQ(thumb.height, 64);

    const std::unique_ptr<System::IO::Stream> art = large.GetAlbumArt();
    EXPECT_EQ(art->getLengthProperty(), static_cast<int>(std::filesystem::file_size(folder.path("large.png"))));
}

TEST(AlbumArtStreamTest, MissingArtIsReported)
{
    const Album none = albumBy("N", nullptr);
    EXPECT_FALSE(none.getHasArtProperty());
    for (const auto& call : {std::function<void()>([&] { none.GetAlbumArt(); }),
                             std::function<void()>([&] { none.GetThumbnail(); })}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const System::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "This album has no album art.");
        }
    }
    MediaTempFolder folder;
    const Album gone = albumBy("G", nullptr, folder.path("gone.png"));
    EXPECT_THROW(gone.GetAlbumArt(), System::IO::FileNotFoundException);
    EXPECT_THROW(gone.GetThumbnail(), System::IO::FileNotFoundException);
}

}  // namespace
}  // namespace Microsoft::Xna::Framework::Media
