// Duration reading, lenient and exact. Input: a styles byte, the pattern up to
// a line feed, then the text.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/FormatException.h"
#include "runtime/OverflowException.h"
#include "runtime/TimeSpan.h"
#include "runtime/TimeSpanStyles.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;
using System::TimeSpan;
using System::Globalization::TimeSpanStyles;

void lenient(const std::string& text)
{
    TimeSpan tried;
    const bool accepted = TimeSpan::TryParse(text, tried);
    try {
        const TimeSpan parsed = TimeSpan::Parse(text);
        requireThat(accepted && parsed == tried);
    } catch (const System::FormatException&) {
        requireThat(!accepted);
        return;
    } catch (const System::OverflowException&) {
        requireThat(!accepted);
        return;
    }
    // The default text reads back as the same duration.
    TimeSpan reread;
    requireThat(TimeSpan::TryParse(tried.ToString(), reread) && reread == tried);
}

void exact(const std::string& text, const std::string& format, TimeSpanStyles styles)
{
    try {
        TimeSpan tried;
        const bool accepted = TimeSpan::TryParseExact(text, format, nullptr, styles, tried);
        try {
            const TimeSpan parsed = TimeSpan::ParseExact(text, format, nullptr, styles);
            requireThat(accepted && parsed == tried);
        } catch (const System::FormatException&) {
            requireThat(!accepted);
        } catch (const System::OverflowException&) {
            requireThat(!accepted);
        }
        (void)TimeSpan::TryParseExact(text, std::vector<std::string>{format, "g", "G"}, nullptr, styles, tried);
        if (accepted) {
            try {
                (void)tried.ToString(format);
            } catch (const System::FormatException&) {
            }
        }
    } catch (const System::ArgumentException&) {
        // Undefined styles.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    // Mostly the two defined values, now and then an undefined one.
    const std::uint8_t styleByte = input.takeByte();
    const auto styles = static_cast<TimeSpanStyles>(styleByte < 250 ? styleByte % 2 : styleByte);
    const std::string format = input.takeLine();
    const std::string text = input.takeRest();
    lenient(text);
    exact(text, format, styles);
    return 0;
}
