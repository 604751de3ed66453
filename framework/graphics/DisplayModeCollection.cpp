#include "framework/graphics/DisplayModeCollection.h"

#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <iterator>

namespace Microsoft::Xna::Framework::Graphics {

const DisplayMode& DisplayModeCollection::operator[](int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return modes_[static_cast<std::size_t>(index)];
}

std::vector<DisplayMode> DisplayModeCollection::operator[](SurfaceFormat format) const
{
    std::vector<DisplayMode> matching;
    std::copy_if(modes_.begin(), modes_.end(), std::back_inserter(matching),
        [format](const DisplayMode& mode) { return mode.getFormatProperty() == format; });
    return matching;
}

const std::string& DisplayModeCollection::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.DisplayModeCollection";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
