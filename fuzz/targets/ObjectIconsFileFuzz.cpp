// icons.txt of an object model folder: a read either succeeds, or fails naming
// a line of the input; every pose entered is one the format allows.
#include "fuzz/FuzzRequire.h"
#include "game/objects/ObjectModelTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using OmbrixDravlin::Game::ObjectModelPose;
using OmbrixDravlin::Game::ObjectModelTable;
using OmbrixDravlin::Game::ObjectTextureSource;
using VRA::Fuzz::requireThat;

void requirePoseAllowed(const ObjectModelPose& pose)
{
    requireThat(pose.modelIndex == 5);
    requireThat(std::isfinite(pose.clipTime) && pose.clipTime >= 0.0f && std::isfinite(pose.yaw));
    requireThat(pose.mirror >= 0 && pose.mirror <= 2);
    requireThat(pose.offsetMarker >= 0);
    requireThat(pose.offsetMarker > 0 || (pose.offsetX == 0 && pose.offsetY == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream input(text);
    ObjectModelTable table;
    std::string badLine;
    if (!table.AddModel(5, input, &badLine))
        requireThat(text.find(badLine) != std::string::npos);
    for (int sheet = 1; sheet <= 5; ++sheet) {
        for (int icon = 0; icon < 400; ++icon) {
            if (const ObjectModelPose* pose = table.Find(static_cast<ObjectTextureSource>(sheet), icon))
                requirePoseAllowed(*pose);
        }
    }
    return 0;
}
