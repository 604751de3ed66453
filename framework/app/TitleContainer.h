#pragma once

#include "runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Microsoft::Xna::Framework {

// Opens the title's read-only files by name. A name is a relative path under
// the title folder with either separator; names that are absolute or climb
// out of the folder are refused. Letter case need not match the disk.
class TitleContainer {
public:
    TitleContainer() = delete;

    static std::unique_ptr<System::IO::Stream> OpenStream(std::string_view name);
    // The whole file in one block from the C heap, released with FreePointer.
    static void* ReadToPointer(std::string_view name, std::uint64_t& size);
    static void FreePointer(void* pointer);

    static std::string NormalizeFilePathSeparators(std::string_view text);
    // "/x", or a drive letter, a colon and a separator.
    static bool IsPathRooted(std::string_view text);
    // The name joined to the title folder and normalised, without touching the disk.
    static std::string CombineTitlePath(std::string_view name);
    // The existing file the name stands for, letter case repaired.
    static std::string ResolveRealPath(std::string_view name);
};

}  // namespace Microsoft::Xna::Framework
