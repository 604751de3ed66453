// Decimal text reading: the throwing and the Try forms must agree, and what
// ToString writes must read back as the same value.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/Decimal.h"
#include "runtime/FormatException.h"
#include "runtime/OverflowException.h"

#include <cstdlib>
#include <string>

namespace {

using VRA::Fuzz::requireThat;
using System::Decimal;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::string text = input.takeRest();

    Decimal tried;
    const bool accepted = Decimal::TryParse(text, tried);
    Decimal parsed;
    bool thrown = false;
    try {
        parsed = Decimal::Parse(text);
    } catch (const System::FormatException&) {
        thrown = true;
    } catch (const System::OverflowException&) {
        thrown = true;
    }
    requireThat(accepted != thrown);
    if (!accepted) {
        return 0;
    }
    requireThat(parsed == tried);
    const std::string written = parsed.ToString();
    Decimal reread;
    requireThat(Decimal::TryParse(written, reread));
    requireThat(reread == parsed && reread.ToString() == written);
    return 0;
}
