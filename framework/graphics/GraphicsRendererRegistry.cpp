#include "framework/graphics/GraphicsRendererRegistry.h"

#include "framework/graphics/GraphicsRendererSelectionAccessEXT.h"
#include "framework/graphics/VraRendererRegistry.generated.h"
#include "runtime/AsciiText.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace VRA::Internal::Renderers::GraphicsRendererRegistry {

namespace {

using RendererTable = std::vector<GraphicsRendererDescriptor>;

// Every table ever published stays alive, so spans and pointers handed out
// before a test replaced the table never dangle.
struct Tables {
    std::mutex mutex;
    std::deque<RendererTable> published;
    std::atomic<const RendererTable*> current{nullptr};
};

Tables& RendererTables()
{
    static Tables tables;
    return tables;
}

void Publish(RendererTable table)
{
    Tables& tables = RendererTables();
    const RendererTable* installed = nullptr;
    {
        const std::lock_guard<std::mutex> lock(tables.mutex);
        installed = &tables.published.emplace_back(std::move(table));
        tables.current.store(installed, std::memory_order_release);
    }
    std::vector<GraphicsRendererType> types;
    for (const GraphicsRendererDescriptor& descriptor : *installed) {
        types.push_back(descriptor.rendererType);
    }
    if (!types.empty()) {
        GraphicsRendererSelectionAccessEXT::PublishAvailable(types, types.front());
    }
}

const RendererTable& Current()
{
    Tables& tables = RendererTables();
    if (const RendererTable* table = tables.current.load(std::memory_order_acquire)) {
        return *table;
    }
    static std::once_flag built;
    std::call_once(built, [] {
        if (RendererTables().current.load(std::memory_order_acquire) == nullptr) {
            Publish(CompiledInRendererDescriptors());
        }
    });
    return *tables.current.load(std::memory_order_acquire);
}

}  // namespace

std::span<const GraphicsRendererDescriptor> All()
{
    return Current();
}

std::size_t Count()
{
    return Current().size();
}

const GraphicsRendererDescriptor* Find(GraphicsRendererType type)
{
    for (const GraphicsRendererDescriptor& descriptor : Current()) {
        if (descriptor.rendererType == type) {
            return &descriptor;
        }
    }
    return nullptr;
}

const GraphicsRendererDescriptor* Find(std::string_view name)
{
    for (const GraphicsRendererDescriptor& descriptor : Current()) {
        if (System::detail::EqualsIgnoringAsciiCase(descriptor.rendererName, name)) {
            return &descriptor;
        }
    }
    return nullptr;
}

const GraphicsRendererDescriptor* Default()
{
    const RendererTable& table = Current();
    return table.empty() ? nullptr : &table.front();
}

void PublishForTesting(std::vector<GraphicsRendererDescriptor> descriptors)
{
    Current();
    Publish(std::move(descriptors));
}

void ResetForTesting()
{
    RepublishCompiledIn();
}

void RepublishCompiledIn()
{
    Current();
    Publish(CompiledInRendererDescriptors());
}

}  // namespace VRA::Internal::Renderers::GraphicsRendererRegistry
