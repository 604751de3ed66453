#include "fuzz/StorageFuzzFixture.h"

#include <fstream>
#include <system_error>

namespace VRA::Fuzz {

namespace fs = std::filesystem;

StorageFuzzFixture::StorageFuzzFixture()
    : saveRoot_(folder_.path() / "Saves")
    , root_(saveRoot_ / "Title" / "Player1")
{
    build();
}

void StorageFuzzFixture::rebuild()
{
    fs::remove_all(saveRoot_);
    fs::remove_all(folder_.path() / "Outside");
    build();
}

void StorageFuzzFixture::build()
{
    const fs::path outside = folder_.path() / "Outside";
    fs::create_directories(root_ / "saves" / "slot1");
    fs::create_directories(outside);
    std::ofstream(root_ / "saves" / "a.dat") << "a";
    std::ofstream(root_ / "saves" / "slot1" / "b.dat") << "b";
    std::ofstream(outside / "secret.dat") << "secret";
    fs::create_directory_symlink("saves", root_ / "inLink");
    fs::create_directory_symlink("../../../Outside", root_ / "outLink");
    fs::create_directory_symlink(outside, root_ / "absOut");
    fs::create_symlink("loop", root_ / "loop");
    fs::create_symlink("chain2", root_ / "chain1");
    fs::create_symlink("outLink", root_ / "chain2");
    fs::create_symlink("../../../../Outside/secret.dat", root_ / "saves" / "escape.dat");
}

bool StorageFuzzFixture::strictlyBelowRoot(const fs::path& path) const
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(path, error);
    if (error) {
        return false;
    }
    const fs::path relative = canonical.lexically_relative(fs::weakly_canonical(root_));
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace VRA::Fuzz
