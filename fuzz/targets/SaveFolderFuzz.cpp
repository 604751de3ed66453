// Save-data folder names: a title name and a player index choose a container
// folder below the save root. The folder is created only after the name has
// been proven to resolve below the root, so the target never writes outside
// its own temporary folder. Input: four bytes of player index, then the title.
#include "framework/platform/StorageContainer.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "fuzz/StorageFuzzFixture.h"
#include "runtime/ArgumentException.h"
#include "runtime/IOException.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using VRA::Fuzz::requireThat;

namespace fs = std::filesystem;
using Microsoft::Xna::Framework::Storage::StorageContainer;

VRA::Fuzz::StorageFuzzFixture& fixture()
{
    static VRA::Fuzz::StorageFuzzFixture instance;
    return instance;
}

bool strictlyBelowSaveRoot(const fs::path& path)
{
    std::error_code error;
    const fs::path relative =
        fs::weakly_canonical(path, error).lexically_relative(fs::weakly_canonical(fixture().saveRoot()));
    return !error && !relative.empty() && relative != "." && *relative.begin() != "..";
}

// Whether anything may have been created.
bool openAndDelete(const std::string& title, int playerIndex)
{
    const std::string saveRoot = fixture().saveRoot().string();
    const std::string player = StorageContainer::PlayerFolder(playerIndex);
    requireThat(player == "AllPlayers" || player.starts_with("Player"));
    fs::path folder;
    try {
        folder = StorageContainer::ResolveBelow(fixture().saveRoot(), title + "/" + player, "outside", "");
        // A title may not stand for the root itself: "." or "x/..".
        (void)StorageContainer::ResolveBelow(fixture().saveRoot(), title, "outside", "");
    } catch (const System::ArgumentException&) {
        try {
            StorageContainer container(nullptr, title, saveRoot, playerIndex);
            std::abort();
        } catch (const System::ArgumentException&) {
        }
        return false;
    }
    requireThat(strictlyBelowSaveRoot(folder) && strictlyBelowSaveRoot(folder.parent_path()));
    try {
        StorageContainer container(nullptr, title, saveRoot, playerIndex);
        requireThat(container.getDisplayNameProperty() == title);
        requireThat(fs::is_directory(folder));
    } catch (const System::IO::IOException&) {
        // A file of the fixture stands where a folder would go.
        return true;
    }
    // The fixture's own container is not the fuzzer's to remove.
    if (fs::weakly_canonical(folder) != fs::weakly_canonical(fixture().root())) {
        StorageContainer::DeleteContainer(saveRoot, title, playerIndex);
        requireThat(!fs::exists(fs::symlink_status(folder)));
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    (void)fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const auto playerIndex = static_cast<int>(input.takeUInt32());
    const std::string title = input.takeRest();
    if (title.empty()) {
        try {
            StorageContainer container(nullptr, title, fixture().saveRoot().string(), playerIndex);
            std::abort();
        } catch (const System::ArgumentException&) {
        }
        return 0;
    }
    if (openAndDelete(title, playerIndex)) {
        // Deletion leaves the title's own folders; without this they pile up by the thousand.
        fixture().rebuild();
    }
    return 0;
}
