#pragma once

#include "fuzz/FuzzTempFolder.h"

#include <filesystem>
#include <string>

namespace VRA::Fuzz {

// A save root in a temporary folder holding one container folder
// ("Title/Player1") with files, folders and symbolic links that point inside,
// outside, in a loop and down a chain; and a folder beside the save root that
// no accepted name may reach.
class StorageFuzzFixture {
public:
    StorageFuzzFixture();

    // Back to the first state, dropping whatever an input created.
    void rebuild();

    const std::filesystem::path& saveRoot() const { return saveRoot_; }
    // The container folder of title "Title" for player index 0.
    const std::filesystem::path& root() const { return root_; }
    // Whether `path`, with every link followed, lies strictly below `root()`.
    bool strictlyBelowRoot(const std::filesystem::path& path) const;

private:
    void build();

    FuzzTempFolder folder_;
    std::filesystem::path saveRoot_;
    std::filesystem::path root_;
};

}  // namespace VRA::Fuzz
