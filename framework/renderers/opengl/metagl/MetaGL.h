#pragma once

// The whole public interface of metagl, for callers that use most of it.
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/FramebufferStatusText.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
