// The type-reader table of a compiled asset body: counts, names and their
// canonical form. A canonical name reads back as itself.
#include "framework/content/ContentLoadException.h"
#include "framework/content/XnbTypeName.h"
#include "framework/content/XnbTypeReaderTable.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/MemoryStream.h"

#include <stdexcept>
#include <string>

namespace {

using VRA::Fuzz::requireThat;
namespace Xnb = VRA::Internal::Xnb;

void CheckCanonicalReadsBack(const std::string& canonical)
{
    unsigned long long position = 0;
    try {
        requireThat(Xnb::Detail::ParseOne(canonical, position, 0, 256).ToCanonicalString() == canonical);
    } catch (const std::invalid_argument&) {
        requireThat(false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20) {
        return 0;
    }
    System::IO::MemoryStream stream(data, static_cast<int>(size), false);
    System::IO::BinaryReader reader(&stream, true);
    Xnb::XnbReadLimits limits = Xnb::DefaultXnbReadLimits();
    limits.maxTypeReaders = 64;
    limits.maxStringBytes = 4096;
    try {
        for (const Xnb::XnbTypeReaderTableEntry& entry : Xnb::ParseXnbTypeReaderTable(reader, "fuzz", limits)) {
            CheckCanonicalReadsBack(entry.canonicalName);
        }
    } catch (const Microsoft::Xna::Framework::Content::ContentLoadException&) {
    } catch (const System::IO::IOException&) {
        // Ends of data, bad string lengths.
    } catch (const System::FormatException&) {
        // Over-long 7-bit counts.
    }
    return 0;
}
