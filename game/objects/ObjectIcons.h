#pragma once

#include "game/objects/ObjectTextureSource.h"
#include "game/objects/ObjectType.h"

namespace OmbrixDravlin::Game {

// Texture coordinates of one sprite-sheet cell.
struct IconUv {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const IconUv&) const = default;
};

// The icon of a type at an animation phase (>= 0): -1 draws nothing, 0 for a
// type without an animation.
int ResolveObjectIconFrame(Def::ObjectType type, int phase);
// The registry's icon for the type at the phase, without an override.
int GetObjIcon(Def::ObjectType type, int phase);

// Walkers that face their way: motion 1 and 3 turn, 4 walks left (right when
// mirrored), anything else walks right (left when mirrored). A negative phase
// counts as 0.
int GetBulldozerIcon(bool mirrored, int motion, int phase);
int GetFishIcon(bool mirrored, int motion, int phase);
int GetBirdIcon(bool mirrored, int motion, int phase);
int GetWaspIcon(bool mirrored, int motion, int phase);
int GetMirvohIcon(bool mirrored, int motion, int phase);
int GetMirvotIcon(bool mirrored, int motion, int phase);
int GetCreatureIcon(int motion, int phase);

bool IsUniformCubeObject(Def::ObjectType type);
bool IsObjectMPngSourced(Def::ObjectType type);
bool IsExploPngSourced(Def::ObjectType type);
bool IsMirvoPngSourced(Def::ObjectType type);
bool UsesMirvo1Texture(Def::ObjectType type);
bool IsMirvoPngSourcedAtPhase(Def::ObjectType type, int phase);

// Icons count row by row, ten to a row.
IconUv GetElementIconUv(int icon);
IconUv GetMirvoIconUv(int icon);
IconUv GetExploIconUv(int icon);
IconUv GetBigDecorIconUv(int icon);

} // namespace OmbrixDravlin::Game
