#pragma once

#include "game/render/SkyQuad.h"

#include <optional>

namespace OmbrixDravlin::Game {

struct SceneFrame;

// The quad 900 units ahead of the camera, 1.3 times the view, whose texture
// rectangle follows heading and pitch so that the sky picture wraps around
// the horizon like a panorama. None for a camera that cannot give a finite
// quad (a minimised window's aspect ratio, a singular view, eye on target).
std::optional<SkyQuad> SkyBackdrop(const SceneFrame& frame);

} // namespace OmbrixDravlin::Game
