// Every read of BinaryReader over a MemoryStream. Input: a count of reads, one
// byte per read choosing it (and its count where it takes one), then the
// stream's bytes.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/BinaryReader.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/MemoryStream.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;
using System::IO::BinaryReader;

// Counts of -8 to 23, so that negative and zero counts come up as often as
// the short reads and the reads past the end.
int countFrom(std::uint8_t choice)
{
    return static_cast<int>(choice >> 3) - 8;
}

void readOnce(BinaryReader& reader, std::uint8_t choice)
{
    const int count = countFrom(choice);
    switch (choice % 8) {
    case 0: {
        switch ((choice >> 3) % 12) {
        case 0: (void)reader.ReadByte(); break;
        case 1: (void)reader.ReadSByte(); break;
        case 2: (void)reader.ReadInt16(); break;
        case 3: (void)reader.ReadUInt16(); break;
        case 4: (void)reader.ReadInt32(); break;
        case 5: (void)reader.ReadUInt32(); break;
        case 6: (void)reader.ReadInt64(); break;
        case 7: (void)reader.ReadUInt64(); break;
        case 8: (void)reader.ReadSingle(); break;
        case 9: (void)reader.ReadDouble(); break;
        case 10: (void)reader.ReadBoolean(); break;
        default: (void)reader.ReadDecimal(); break;
        }
        break;
    }
    case 1: (void)reader.ReadString(); break;
    case 2: (void)reader.ReadChar(); break;
    case 3: {
        const std::vector<char16_t> chars = reader.ReadChars(count);
        requireThat(count < 0 || chars.size() <= static_cast<std::size_t>(count));
        break;
    }
    case 4: {
        const std::vector<std::uint8_t> bytes = reader.ReadBytes(count);
        requireThat(count < 0 || bytes.size() <= static_cast<std::size_t>(count));
        break;
    }
    case 5: {
        // Room for exactly what is asked, so an overrun shows.
        const int index = count < 0 ? 0 : count % 3;
        std::vector<char16_t> units(static_cast<std::size_t>(index + (count < 0 ? 0 : count)));
        const int got = reader.Read(units.data(), index, count);
        requireThat(got >= 0 && got <= (count < 0 ? 0 : count));
        break;
    }
    case 6: {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count < 0 ? 0 : count));
        const int got = reader.Read(bytes.data(), 0, count);
        requireThat(got >= 0 && got <= (count < 0 ? 0 : count));
        break;
    }
    default: {
        switch ((choice >> 3) % 3) {
        case 0: (void)reader.PeekChar(); break;
        case 1: (void)reader.Read(); break;
        default: (void)reader.Read7BitEncodedInt(); break;
        }
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint8_t readCount = input.takeByte() % 64;
    std::vector<std::uint8_t> choices;
    for (std::uint8_t i = 0; i < readCount; ++i) {
        choices.push_back(input.takeByte());
    }
    const std::string content = input.takeRest();

    System::IO::MemoryStream stream(
        reinterpret_cast<const std::uint8_t*>(content.data()), static_cast<int>(content.size()), false);
    BinaryReader reader(&stream, true);
    for (const std::uint8_t choice : choices) {
        try {
            readOnce(reader, choice);
        } catch (const System::IO::IOException&) {
            // The end of the stream, or a negative string length.
        } catch (const System::FormatException&) {
            // An over-long 7-bit integer.
        } catch (const System::ArgumentException&) {
            // A negative count, a surrogate pair for one char, a scale beyond 28.
        }
        requireThat(stream.getPositionProperty() <= stream.getLengthProperty());
    }
    return 0;
}
