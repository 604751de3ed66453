#pragma once

#include "runtime/EventArgs.h"

#include <string>
#include <utility>
#include <vector>

namespace Microsoft::Xna::Framework {

// The paths of one completed drop, in arrival order.
class FileDropEventArgsEXT : public System::EventArgs {
public:
    explicit FileDropEventArgsEXT(std::vector<std::string> files)
        : Files(std::move(files))
    {
    }

    const std::vector<std::string>& getFilesProperty() const { return Files; }

    std::vector<std::string> Files;
};

}  // namespace Microsoft::Xna::Framework
