#pragma once

#include "framework/graphics/VertexDeclaration.h"
#include "runtime/Type.h"

namespace VRA::Graphics {

// Maps a vertex type to its declaration, since C++ cannot reach a type's
// static declaration by reflection. The seven stock vertex types are
// registered at the first lookup; a game registers its own structures once.
//
// Registering again publishes a new declaration: lookups from then on see it,
// while a declaration handed out earlier stays valid and unchanged, so readers
// never race with a registration.
class VertexTypeRegistryEXT {
public:
    VertexTypeRegistryEXT() = delete;

    // Ignored for an empty type.
    static void RegisterResolved(
        const System::Type& type, const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration);

    template <typename TVertex>
    static void Register()
    {
        RegisterResolved(System::Type::Of<TVertex>(), TVertex().getVertexDeclarationProperty());
    }

    // Null for an empty or unregistered type.
    static const Microsoft::Xna::Framework::Graphics::VertexDeclaration* TryResolve(const System::Type& type);
    // Throws ArgumentNullException or ArgumentException ("vertexType") instead of returning null.
    static const Microsoft::Xna::Framework::Graphics::VertexDeclaration& Resolve(const System::Type& type);
};

}  // namespace VRA::Graphics
