#pragma once

#include "game/objects/ObjectDefinition.h"
#include "game/objects/ObjectType.h"
#include "game/objects/ResolvedObjectIcon.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// The process-wide, read-only table of object types 0 to 203. Any type above
// 203 reads a default entry that is never drawn.
class ObjectDefinitionRegistry {
public:
    static constexpr Def::ObjectType kLastType = 203;

    // Built on the first call; safe to call from several threads at once.
    static const ObjectDefinitionRegistry& Instance();

    ObjectDefinitionRegistry(const ObjectDefinitionRegistry&) = delete;
    ObjectDefinitionRegistry& operator=(const ObjectDefinitionRegistry&) = delete;

    const ObjectDefinition& Get(Def::ObjectType type) const;
    bool IsSupported(Def::ObjectType type) const;
    // A non-zero icon override draws that icon of the object-m sheet.
    ResolvedObjectIcon Resolve(Def::ObjectType type, std::int32_t phase, std::uint16_t iconOverride) const;

private:
    ObjectDefinitionRegistry();

    // Types 0 to 203, then the default entry.
    std::array<ObjectDefinition, kLastType + 2> entries_;
};

} // namespace OmbrixDravlin::Game
