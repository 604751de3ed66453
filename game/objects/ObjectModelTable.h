#pragma once

#include "game/objects/ObjectModelPose.h"
#include "game/objects/ObjectTextureSource.h"

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace OmbrixDravlin::Game {

// Which sprite icons are drawn as posed 3-D models, filled from the
// icons.txt of each object model folder. Entries are never removed.
class ObjectModelTable {
public:
    // Exact, case-sensitive sheet words; the output is left alone on false.
    static bool ParseSheet(std::string_view word, ObjectTextureSource& sheet);
    static std::uint32_t Key(ObjectTextureSource sheet, int icon);

    // Null for a negative icon or an icon without a model. The pointer stays
    // valid for the table's life.
    const ObjectModelPose* Find(ObjectTextureSource sheet, int icon) const;

    // Reads one icons.txt. False at the first bad line, which goes to
    // badLine, or when the stream cannot be read: badLine then names the
    // file. Entries of earlier lines stay.
    bool AddModel(int modelIndex, std::istream& input, std::string* badLine,
                  std::string_view fileName = "icons.txt");
    // A missing file reads as an empty one.
    bool AddModelFile(int modelIndex, const std::string& path, std::string* badLine);

    std::size_t Size() const { return poses_.size(); }

private:
    std::unordered_map<std::uint32_t, ObjectModelPose> poses_;
};

} // namespace OmbrixDravlin::Game
