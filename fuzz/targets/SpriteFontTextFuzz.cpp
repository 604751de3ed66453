// Text typed by a player, measured with a bitmap font. Input: the UTF-8 text.
#include "framework/graphics/SpriteFont.h"
#include "framework/graphics/Utf8CodeUnitReader.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"

#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Fuzz::requireThat;

// Printable ASCII, each glyph one pixel wide, lines ten pixels apart.
SpriteFont AsciiFont(std::optional<char16_t> defaultCharacter)
{
    std::vector<char16_t> characters;
    for (char16_t c = u' '; c <= u'~'; ++c) {
        characters.push_back(c);
    }
    const std::size_t count = characters.size();
    return SpriteFont(Texture2D(), std::vector<Rectangle>(count, Rectangle(0, 0, 1, 10)),
                      std::vector<Rectangle>(count, Rectangle(0, 0, 1, 10)), std::move(characters), 10, 0.0f,
                      std::vector<Vector3>(count, Vector3(0, 1, 0)), defaultCharacter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SpriteFont withDefault = AsciiFont(u'?');
    static const SpriteFont withoutDefault = AsciiFont(std::nullopt);
    VRA::Fuzz::FuzzInput input(data, size);
    const std::string text = input.takeRest();

    std::size_t units = 0;
    std::size_t lineFeeds = 0;
    Utf8CodeUnitReader reader(text);
    for (char16_t unit = 0; reader.Next(unit);) {
        ++units;
        lineFeeds += unit == u'\n' ? 1 : 0;
    }
    // Only a four-byte sequence yields two units, so never more units than bytes.
    requireThat(units <= text.size());

    const Vector2 measured = withDefault.MeasureString(text);
    requireThat(measured.X >= 0.0f && measured.X <= static_cast<float>(units));
    requireThat(text.empty() ? measured.Y == 0.0f : measured.Y == 10.0f * static_cast<float>(lineFeeds + 1));
    try {
        requireThat(withoutDefault.MeasureString(text) == measured);
    } catch (const System::ArgumentException&) {
    }
    return 0;
}
