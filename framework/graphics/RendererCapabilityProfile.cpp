#include "framework/graphics/RendererCapabilityProfile.h"

#include <algorithm>

namespace VRA {

namespace {

bool IsListed(RendererFeature feature)
{
    const auto features = AllRendererFeatures();
    return std::find(features.begin(), features.end(), feature) != features.end();
}

bool IsListed(RendererLimit limit)
{
    const auto limits = AllRendererLimits();
    return std::find(limits.begin(), limits.end(), limit) != limits.end();
}

std::string_view VerdictText(RendererFeatureSupport support)
{
    switch (support) {
    case RendererFeatureSupport::Supported:
        return "supported";
    case RendererFeatureSupport::Restricted:
        return "restricted";
    case RendererFeatureSupport::Unsupported:
        return "unsupported";
    default:
        return "unknown";
    }
}

struct FormatUsageName {
    RendererFormatUsage usage;
    std::string_view name;
};

constexpr FormatUsageName UsageNames[] = {
    {RendererFormatUsage::TextureStorage, "texture-storage"},
    {RendererFormatUsage::Sampled, "sampled"},
    {RendererFormatUsage::Filterable, "filterable"},
    {RendererFormatUsage::RenderTarget, "render-target"},
    {RendererFormatUsage::Blendable, "blendable"},
    {RendererFormatUsage::TransferSource, "transfer-source"},
    {RendererFormatUsage::TransferDestination, "transfer-destination"},
    {RendererFormatUsage::Mipmapped, "mipmapped"},
    {RendererFormatUsage::Multisample, "multisample"},
    {RendererFormatUsage::ColorTransfer, "color-transfer"},
};

std::string UsageList(const RendererFormatSupport& support)
{
    std::string list;
    for (const FormatUsageName& entry : UsageNames) {
        if (!support.IsKnown(entry.usage)) {
            continue;
        }
        if (!list.empty()) {
            list += ", ";
        }
        list += entry.name;
        list += support.Supports(entry.usage) ? "=yes" : "=no";
    }
    return list.empty() ? "all usages unknown" : list;
}

}  // namespace

const RendererFeatureEntry& RendererCapabilityProfile::GetFeature(RendererFeature feature) const
{
    static const RendererFeatureEntry none;
    return IsListed(feature) ? features_[static_cast<std::size_t>(feature)] : none;
}

bool RendererCapabilityProfile::Supports(RendererFeature feature) const
{
    return GetFeature(feature).support == RendererFeatureSupport::Supported;
}

void RendererCapabilityProfile::SetFeature(RendererFeature feature, RendererFeatureSupport support, std::string note)
{
    if (!IsListed(feature)) {
        return;
    }
    RendererFeatureEntry& entry = features_[static_cast<std::size_t>(feature)];
    entry.support = support;
    entry.note = std::move(note);
}

RendererLimitValue RendererCapabilityProfile::GetLimit(RendererLimit limit) const
{
    return IsListed(limit) ? limits_[static_cast<std::size_t>(limit)] : RendererLimitValue{};
}

void RendererCapabilityProfile::SetLimit(RendererLimit limit, bool known, std::uint64_t value)
{
    if (IsListed(limit)) {
        limits_[static_cast<std::size_t>(limit)] = {known, value};
    }
}

RendererFormatSupport RendererCapabilityProfile::GetSurfaceFormatSupport(unsigned index) const
{
    return index < SurfaceFormatCount ? formatSupport_[index] : RendererFormatSupport{};
}

std::string_view RendererCapabilityProfile::GetSurfaceFormatName(unsigned index) const
{
    return index < SurfaceFormatCount ? std::string_view(formatNames_[index]) : std::string_view();
}

void RendererCapabilityProfile::SetSurfaceFormat(unsigned index, std::string_view name, RendererFormatSupport support)
{
    if (index >= SurfaceFormatCount) {
        return;
    }
    formatNames_[index] = std::string(name);
    formatSupport_[index] = {support.known, support.supported & support.known};
}

void RendererCapabilityProfile::BuildEnglishReport()
{
    std::string report = "Renderer capability report\n";
    report += "Renderer: ";
    report += rendererName_.empty() ? std::string_view("UNKNOWN") : std::string_view(rendererName_);
    report += "\nProfile schema: 3\n\nDetailed features\n";
    for (const RendererFeature feature : AllRendererFeatures()) {
        const RendererFeatureEntry& entry = GetFeature(feature);
        report += "- ";
        report += GetRendererFeatureName(feature);
        report += ": ";
        report += VerdictText(entry.support);
        report += " -- ";
        report += GetRendererFeatureDescription(feature);
        if (!entry.note.empty()) {
            report += " Note: ";
            report += entry.note;
        }
        report += '\n';
    }
    report += "\nNumeric limits\n";
    for (const RendererLimit limit : AllRendererLimits()) {
        const RendererLimitValue value = GetLimit(limit);
        report += "- ";
        report += GetRendererLimitName(limit);
        report += ": ";
        report += value.known ? std::to_string(value.value) : std::string("unknown");
        report += '\n';
    }
    report += "\nSurface-format support\n";
    for (unsigned index = 0; index < SurfaceFormatCount; ++index) {
        report += "- ";
        report += formatNames_[index].empty() ? "ordinal " + std::to_string(index) : formatNames_[index];
        report += ": ";
        report += UsageList(formatSupport_[index]);
        report += '\n';
    }
    report += "\nAdditional limitations\n";
    report += additionalLimitations_;
    report += '\n';
    englishReport_ = std::move(report);
}

}  // namespace VRA
