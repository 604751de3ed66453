#include "game/worlds/World.h"
#include "game/worlds/WorldFileWriter.h"

#include "game/worlds/tests/ExpectMessage.h"
#include "game/worlds/tests/ScratchFolder.h"
#include "game/worlds/tests/WorldFileBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace OmbrixDravlin::Worlds;
using namespace WorldsTest;

namespace {

// Real system calls, logged by name and path, with one call that can be made
// to fail.
class RecordingFileSystem {
public:
    std::vector<std::string> log;
    std::string failing;

    FileSystemCalls calls()
    {
        const FileSystemCalls real = FileSystemCalls::system();
        FileSystemCalls recorded = real;
        recorded.open = [this, real](const char* path, int flags, mode_t mode) {
            const int descriptor = real.open(path, flags, mode);
            paths_[descriptor] = std::filesystem::path(path).filename().string();
            log.push_back("open " + paths_[descriptor]);
            return descriptor;
        };
        recorded.write = [this, real](int descriptor, const void* data, std::size_t size) {
            log.push_back("write " + paths_[descriptor]);
            return real.write(descriptor, data, size);
        };
        recorded.fsync = [this, real](int descriptor) {
            log.push_back("fsync " + paths_[descriptor]);
            if (failing == "fsync " + paths_[descriptor]) {
                errno = EIO;
                return -1;
            }
            return real.fsync(descriptor);
        };
        recorded.close = [this, real](int descriptor) {
            log.push_back("close " + paths_[descriptor]);
            return real.close(descriptor);
        };
        recorded.rename = [this, real](const char* from, const char* to) {
            log.push_back("rename " + std::filesystem::path(from).filename().string() + " "
                + std::filesystem::path(to).filename().string());
            return real.rename(from, to);
        };
        return recorded;
    }

private:
    std::map<int, std::string> paths_;
};

}  // namespace

TEST(WorldFileSave, SavedFileLoadsBackAndNoTemporaryRemains)
{
    ScratchFolder folder;
    World world(2);
    world.setBlock(3, 4, 5, Block(0x99));
    world.setBlockExtraMetadata(3, 4, 5, 1, {1, 2, 3});
    world.saveToFile(folder.path("a.vwr"));
    world.saveToFile(folder.path("a.vwr"));

    const World loaded = World::loadFromFile(folder.path("a.vwr"));
    EXPECT_EQ(loaded.getBlock(3, 4, 5), Block(0x99));
    EXPECT_EQ(fileContents(folder.path("a.vwr")), savedBytes(world));
    EXPECT_FALSE(std::filesystem::exists(folder.path("a.vwr.tmp")));
}

TEST(WorldFileSave, TemporaryIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    ScratchFolder folder;
    RecordingFileSystem fileSystem;
    WorldFileWriter(fileSystem.calls()).replace(folder.path("w.vwr"), "content");

    const std::string folderName = folder.path("").parent_path().filename().string();
    const std::vector<std::string> expected{"open w.vwr.tmp", "write w.vwr.tmp", "fsync w.vwr.tmp", "close w.vwr.tmp",
        "rename w.vwr.tmp w.vwr", "open " + folderName, "fsync " + folderName, "close " + folderName};
    EXPECT_EQ(fileSystem.log, expected);
    EXPECT_EQ(fileContents(folder.path("w.vwr")), "content");
}

TEST(WorldFileSave, FailedFlushKeepsTheOldFileAndRemovesTheTemporary)
{
    ScratchFolder folder;
    const std::filesystem::path target = folder.path("w.vwr");
    std::ofstream(target) << "old";
    RecordingFileSystem fileSystem;
    fileSystem.failing = "fsync w.vwr.tmp";

    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { WorldFileWriter(fileSystem.calls()).replace(target, "new"); }, "Cannot finish writing the world file"));
    EXPECT_EQ(fileContents(target), "old");
    EXPECT_FALSE(std::filesystem::exists(folder.path("w.vwr.tmp")));
    EXPECT_EQ(fileSystem.log.back(), "close w.vwr.tmp");
}

TEST(WorldFileSave, FailedFolderFlushIsReported)
{
    ScratchFolder folder;
    RecordingFileSystem fileSystem;
    fileSystem.failing = "fsync " + folder.path("").parent_path().filename().string();
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { WorldFileWriter(fileSystem.calls()).replace(folder.path("w.vwr"), "new"); },
        "Cannot flush the world file's folder: Input/output error"));
}

TEST(WorldFileSave, OpenAndRenameFailures)
{
    ScratchFolder folder;
    const World world(1);
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { world.saveToFile(folder.path("missing/w.vwr")); }, "Cannot open world file for writing"));

    // A non-empty folder cannot be replaced by a file.
    std::filesystem::create_directories(folder.path("taken.vwr/inside"));
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { world.saveToFile(folder.path("taken.vwr")); }, "Cannot replace the world file: Is a directory"));
    EXPECT_FALSE(std::filesystem::exists(folder.path("taken.vwr.tmp")));

    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { (void)World::loadFromFile(folder.path("none.vwr")); }, "Cannot open world file for reading"));
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { (void)World::loadFromFile(folder.path("taken.vwr")); }, "Cannot open world file for reading"));
}
