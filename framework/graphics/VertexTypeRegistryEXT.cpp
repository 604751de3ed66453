#include "framework/graphics/VertexTypeRegistryEXT.h"

#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTextureSkinned.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/VertexPositionNormalTextureSkinned.h"
#include "framework/graphics/VertexPositionTexture.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace VRA::Graphics {

using Microsoft::Xna::Framework::Graphics::VertexDeclaration;

namespace {

// Published declarations are never changed or freed; the map points at the
// latest one of each type. A type that registers a declaration it published
// before gets that copy back, so repeated registration does not grow the table.
struct VertexTypeTable {
    std::mutex mutex;
    std::deque<VertexDeclaration> published;
    std::unordered_map<std::type_index, const VertexDeclaration*> latest;
    std::unordered_map<std::type_index, std::vector<const VertexDeclaration*>> publishedByType;
};

// The copy stands for the same declaration object and still has its layout.
bool IsPublishedCopyOf(const VertexDeclaration& copy, const VertexDeclaration& declaration)
{
    return copy.EnsureSharedIdentity() == declaration.EnsureSharedIdentity()
        && copy.getVertexStrideProperty() == declaration.getVertexStrideProperty()
        && copy.GetVertexElements() == declaration.GetVertexElements();
}

VertexTypeTable& SharedVertexTypeTable()
{
    static auto* table = new VertexTypeTable;
    return *table;
}

template <typename TVertex>
void RegisterStock()
{
    VertexTypeRegistryEXT::RegisterResolved(System::Type::Of<TVertex>(), TVertex::getVertexDeclarationStatic());
}

void RegisterStockTypesOnce()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        using namespace Microsoft::Xna::Framework::Graphics;
        RegisterStock<VertexPositionColor>();
        RegisterStock<VertexPositionColorTexture>();
        RegisterStock<VertexPositionNormalTexture>();
        RegisterStock<VertexPositionTexture>();
        RegisterStock<VertexPositionNormalTangentTexture>();
        RegisterStock<VertexPositionNormalTextureSkinned>();
        RegisterStock<VertexPositionNormalTangentTextureSkinned>();
    });
}

std::string ReadableName(const System::Type& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.GetRunTimeName(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(type.GetRunTimeName());
}

}  // namespace

void VertexTypeRegistryEXT::RegisterResolved(const System::Type& type, const VertexDeclaration& declaration)
{
    if (type.IsEmpty()) {
        return;
    }
    VertexTypeTable& table = SharedVertexTypeTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    std::vector<const VertexDeclaration*>& ofType = table.publishedByType[type.GetIdentity()];
    const auto earlier = std::find_if(ofType.begin(), ofType.end(),
        [&](const VertexDeclaration* copy) { return IsPublishedCopyOf(*copy, declaration); });
    if (earlier != ofType.end()) {
        table.latest.insert_or_assign(type.GetIdentity(), *earlier);
        return;
    }
    const VertexDeclaration& copy = table.published.emplace_back(declaration);
    ofType.push_back(&copy);
    table.latest.insert_or_assign(type.GetIdentity(), &copy);
}

const VertexDeclaration* VertexTypeRegistryEXT::TryResolve(const System::Type& type)
{
    RegisterStockTypesOnce();
    if (type.IsEmpty()) {
        return nullptr;
    }
    VertexTypeTable& table = SharedVertexTypeTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.latest.find(type.GetIdentity());
    return found != table.latest.end() ? found->second : nullptr;
}

const VertexDeclaration& VertexTypeRegistryEXT::Resolve(const System::Type& type)
{
    if (type.IsEmpty()) {
        throw System::ArgumentNullException("vertexType", "This method does not accept null for this parameter.");
    }
    if (const VertexDeclaration* declaration = TryResolve(type)) {
        return *declaration;
    }
    throw System::ArgumentException("The vertex type '" + ReadableName(type)
            + "' is not a registered IVertexType structure. VRA's own vertex structures are registered "
              "automatically; a game's own structure must call VRA::Graphics::VertexTypeRegistryEXT::Register<TVertex>() "
              "once before naming it here, because C++ cannot reach its declaration by reflection.",
        "vertexType");
}

}  // namespace VRA::Graphics
