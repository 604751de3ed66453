#include "framework/audio/MixerCallbackScope.h"

namespace VRA::Internal::Audio {

namespace {

thread_local int t_mixerCallbackDepth = 0;

}  // namespace

MixerCallbackScope::MixerCallbackScope()
{
    ++t_mixerCallbackDepth;
}

MixerCallbackScope::~MixerCallbackScope()
{
    --t_mixerCallbackDepth;
}

bool MixerCallbackScope::IsInsideCallback()
{
    return t_mixerCallbackDepth > 0;
}

}  // namespace VRA::Internal::Audio
