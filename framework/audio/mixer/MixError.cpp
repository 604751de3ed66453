#include "framework/audio/mixer/MixError.h"

namespace VRA::Audio::Mix {

namespace {

std::string& ThreadMixError()
{
    thread_local std::string text;
    return text;
}

}  // namespace

bool MixError::Set(std::string text)
{
    ThreadMixError() = std::move(text);
    return false;
}

const std::string& MixError::Get()
{
    return ThreadMixError();
}

void MixError::Clear()
{
    ThreadMixError().clear();
}

}  // namespace VRA::Audio::Mix
