#pragma once

#include "framework/graphics/RendererFeature.h"
#include "framework/graphics/RendererFeatureSupport.h"
#include "framework/graphics/RendererFormatSupport.h"
#include "framework/graphics/RendererLimit.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace VRA {

struct RendererFeatureEntry {
    RendererFeatureSupport support = RendererFeatureSupport::Unknown;
    std::string note;
};

struct RendererLimitValue {
    bool known = false;
    std::uint64_t value = 0;

    friend bool operator==(const RendererLimitValue&, const RendererLimitValue&) = default;
};

// What the active renderer really does: a verdict per feature, numeric
// limits, per-format usages, free text, and an English report of it all.
// Values outside the feature, limit and format lists are ignored by the
// setters and read as empty.
class RendererCapabilityProfile {
public:
    static constexpr std::size_t FeatureSlots = 37;
    static constexpr std::size_t LimitSlots = 21;
    static constexpr std::size_t SurfaceFormatCount = 27;

    std::string_view GetRendererName() const { return rendererName_; }
    void SetRendererName(std::string name) { rendererName_ = std::move(name); }

    const RendererFeatureEntry& GetFeature(RendererFeature feature) const;
    bool Supports(RendererFeature feature) const;
    void SetFeature(RendererFeature feature, RendererFeatureSupport support, std::string note);

    RendererLimitValue GetLimit(RendererLimit limit) const;
    void SetLimit(RendererLimit limit, bool known, std::uint64_t value);

    RendererFormatSupport GetSurfaceFormatSupport(unsigned index) const;
    std::string_view GetSurfaceFormatName(unsigned index) const;
    // Supported usages outside the known mask are dropped.
    void SetSurfaceFormat(unsigned index, std::string_view name, RendererFormatSupport support);

    std::string_view GetAdditionalLimitationsText() const { return additionalLimitations_; }
    void SetAdditionalLimitationsText(std::string text) { additionalLimitations_ = std::move(text); }

    std::string_view GetEnglishReport() const { return englishReport_; }
    void BuildEnglishReport();

private:
    std::string rendererName_;
    std::array<RendererFeatureEntry, FeatureSlots> features_{};
    std::array<RendererLimitValue, LimitSlots> limits_{};
    std::array<RendererFormatSupport, SurfaceFormatCount> formatSupport_{};
    std::array<std::string, SurfaceFormatCount> formatNames_{};
    std::string additionalLimitations_;
    std::string englishReport_;
};

}  // namespace VRA
