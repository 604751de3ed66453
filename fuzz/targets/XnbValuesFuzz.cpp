// Compiled asset bodies whose objects are values of the built-in readers:
// primitives, math types, decimals, dates and times, nullables, lists,
// arrays and dictionaries, nested through the file's reader table.
#include "framework/content/ContentLoadException.h"
#include "framework/content/ContentReader.h"
#include "framework/content/xnb/XnbBuiltInReaders.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/MemoryStream.h"
#include "runtime/OverflowException.h"

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;
using VRA::Fuzz::requireThat;

// Every element costs at least one byte, so no container outgrows its input.
template <typename Container>
void RequireNoLargerThan(const std::any& value, std::size_t size)
{
    if (const auto* container = std::any_cast<Container>(&value)) {
        requireThat(container->size() <= size);
    }
}

void CheckRoot(const std::any& root, std::size_t size)
{
    RequireNoLargerThan<std::vector<int>>(root, size);
    RequireNoLargerThan<std::vector<std::string>>(root, size);
    RequireNoLargerThan<std::vector<Microsoft::Xna::Framework::Matrix>>(root, size);
    RequireNoLargerThan<std::vector<Microsoft::Xna::Framework::Vector3>>(root, size);
    RequireNoLargerThan<std::unordered_map<std::string, int>>(root, size);
    RequireNoLargerThan<std::unordered_map<std::string, std::string>>(root, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    VRA::Internal::Xnb::RegisterAllBuiltInXnbReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20) {
        return 0;
    }
    System::IO::MemoryStream stream(data, static_cast<int>(size), false);
    Content::ContentReader reader(nullptr, &stream, "fuzz", 5, 'w', [](std::shared_ptr<System::IDisposable>) {},
        VRA::Internal::Xnb::DefaultXnbReadLimits());
    try {
        reader.InitializeTypeReaders();
        CheckRoot(reader.InnerReadObjectAny(), size);
        reader.ReadSharedResources();
    } catch (const Content::ContentLoadException&) {
    } catch (const System::IO::IOException&) {
        // Ends of data, bad string lengths.
    } catch (const System::FormatException&) {
        // Over-long 7-bit counts.
    } catch (const System::ArgumentException&) {
        // Bad decimals, dates, sphere radii, characters, repeated keys, negative dictionary counts.
    } catch (const System::OverflowException&) {
        // Negative array counts.
    }
    return 0;
}
