// A whole compiled file through the container, the reader table, the root
// object, shared resources and external references, with test type readers.
// References read the same bytes again, a few levels deep at most.
#include "framework/content/ContentManager.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/NullReferenceException.h"

#include <any>
#include <memory>
#include <string>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;

class FuzzNameReader : public Content::ContentTypeReaderBase {
public:
    std::any ReadUntyped(Content::ContentReader& input, std::any) override
    {
        std::string name = input.ReadString();
        input.ReadExternalReference();
        return name;
    }
};

class FuzzNestReader : public Content::ContentTypeReaderBase {
public:
    std::any ReadUntyped(Content::ContentReader& input, std::any) override
    {
        input.ReadSharedResource<std::shared_ptr<int>>([](std::shared_ptr<int>) {});
        return input.InnerReadObjectAny();
    }
};

class FuzzCountedReader : public Content::ContentTypeReaderBase {
public:
    std::any ReadUntyped(Content::ContentReader& input, std::any) override
    {
        const int count = input.ReadInt32();
        input.CheckDecodedByteSize(count, "block");
        return input.ReadBytesExactOrThrow(count, "block");
    }
};

class FuzzSharedIntReader : public Content::ContentTypeReaderBase {
public:
    std::any ReadUntyped(Content::ContentReader& input, std::any) override
    {
        return std::make_shared<int>(input.ReadInt32());
    }
};

class FuzzManager : public Content::ContentManager {
public:
    explicit FuzzManager(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
        setRouteThroughOpenStream(true);
    }
    std::unique_ptr<System::IO::Stream> OpenStream(const std::string& assetName) override
    {
        if (++opened_ > 4) {
            throw Content::ContentLoadException("fuzz: too many references at '" + assetName + "'");
        }
        return std::make_unique<System::IO::MemoryStream>(data_, static_cast<int>(size_), false);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    int opened_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Content::ContentTypeReaderManager::AddTypeCreator("Name", [] { return std::make_unique<FuzzNameReader>(); });
    Content::ContentTypeReaderManager::AddTypeCreator("Nest", [] { return std::make_unique<FuzzNestReader>(); });
    Content::ContentTypeReaderManager::AddTypeCreator("Block", [] { return std::make_unique<FuzzCountedReader>(); });
    Content::ContentTypeReaderManager::AddTypeCreator("Shared", [] { return std::make_unique<FuzzSharedIntReader>(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20) {
        return 0;
    }
    FuzzManager manager(data, size);
    try {
        manager.LoadUntypedXnbReference("fuzz");
    } catch (const Content::ContentLoadException&) {
    } catch (const System::IO::IOException&) {
        // Ends of data inside a test reader's own reads.
    } catch (const System::FormatException&) {
        // Over-long 7-bit counts.
    } catch (const System::NullReferenceException&) {
        // A shared-resource reference in a body that declares none.
    } catch (const System::InvalidOperationException&) {
    }
    return 0;
}
