#include "framework/renderers/opengl/GlTraceChannels.h"

#include "framework/renderers/opengl/DeferredGlErrors.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

// -1: follow the environment.
std::atomic<int> g_samplerTraceOverride{-1};
std::atomic<int> g_targetTraceOverride{-1};
std::atomic<std::uint64_t> g_nextTraceSeq{1};

bool ChannelEnabled(const std::atomic<int>& forced, bool fromEnvironment)
{
    const int value = forced.load();
    return value < 0 ? fromEnvironment : value != 0;
}

int OverrideValue(std::optional<bool> on)
{
    return on.has_value() ? int(*on) : -1;
}

void WriteTraceLine(const std::string& line)
{
    std::cerr << line << std::endl;
}

}  // namespace

bool TraceSwitchIsOn(const char* value) noexcept
{
    return value != nullptr && value[0] != '\0' && value[0] != '0';
}

bool SamplerTraceEnabled()
{
    static const bool fromEnvironment = TraceSwitchIsOn(std::getenv("VRA_VUDOZI_SAMPLER_TRACE"));
    return ChannelEnabled(g_samplerTraceOverride, fromEnvironment);
}

bool TargetTraceEnabled()
{
    static const bool fromEnvironment = TraceSwitchIsOn(std::getenv("VRA_VUDOZI_TARGET_TRACE"));
    return ChannelEnabled(g_targetTraceOverride, fromEnvironment);
}

void OverrideTraceChannelsForTesting(std::optional<bool> sampler, std::optional<bool> target)
{
    g_samplerTraceOverride = OverrideValue(sampler);
    g_targetTraceOverride = OverrideValue(target);
}

std::string TraceGlErrors()
{
    std::string names;
    for (const unsigned code : DeferredGlErrors::Pending()) {
        if (!names.empty()) {
            names += '+';
        }
        names += NativeGlErrorName(code);
    }
    return names.empty() ? "none" : names;
}

void SamplerTrace(const char* event, const std::string& detail)
{
    if (!SamplerTraceEnabled()) {
        return;
    }
    std::ostringstream line;
    line << "[GFX174] seq=" << g_nextTraceSeq++ << " ev=" << event << ' ' << detail << " glerr=" << TraceGlErrors();
    WriteTraceLine(line.str());
}

void TargetTrace(const char* event, const void* object, const std::string& detail)
{
    if (!TargetTraceEnabled()) {
        return;
    }
    std::ostringstream line;
    line << "[GFX168] seq=" << g_nextTraceSeq++ << " ev=" << event << " obj=" << object << ' ' << detail
         << " glerr=" << TraceGlErrors();
    WriteTraceLine(line.str());
}

}  // namespace VRA::Internal::Renderers::VudoZI
