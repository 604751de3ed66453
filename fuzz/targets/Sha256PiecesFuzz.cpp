// SHA-256 fed piece by piece must give the one-shot digest of the whole
// message, however the pieces fall. Input: a count of cut points, the cut
// points, then the message.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/SHA256.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;
using System::Security::Cryptography::SHA256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint8_t cutCount = input.takeByte() % 16;
    std::vector<std::size_t> cuts;
    for (std::uint8_t i = 0; i < cutCount; ++i) {
        cuts.push_back(input.takeByte() | (static_cast<std::size_t>(input.takeByte()) << 8));
    }
    const std::string text = input.takeRest();
    const std::vector<std::uint8_t> message(text.begin(), text.end());
    for (std::size_t& cut : cuts) {
        cut = message.empty() ? 0 : cut % (message.size() + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(message.size());

    SHA256 oneShot;
    const std::vector<std::uint8_t> expected = oneShot.ComputeDigest(message);
    requireThat(expected.size() == 32 && oneShot.getHashProperty() == expected);

    SHA256 pieces;
    pieces.Initialize();
    std::size_t start = 0;
    for (const std::size_t cut : cuts) {
        // Empty pieces included: they must change nothing.
        pieces.HashCore(message, static_cast<int>(start), static_cast<int>(cut - start));
        start = cut;
    }
    requireThat(pieces.HashFinal() == expected);

    // The object is ready for the next message at once.
    requireThat(oneShot.ComputeDigest(message) == expected);

    // A range past the end is refused without reading it.
    try {
        pieces.Initialize();
        pieces.HashCore(message, static_cast<int>(message.size()), 1);
        std::abort();
    } catch (const System::ArgumentException&) {
    }
    return 0;
}
