#include "framework/graphics/GltfImportReportEXT.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

GltfImportDiagnosticEXT ImportDiagnostic(
    GltfImportDiagnosticSeverityEXT severity, GltfImportDiagnosticKindEXT kind, std::uint64_t count)
{
    GltfImportDiagnosticEXT diagnostic;
    diagnostic.severity = severity;
    diagnostic.kind = kind;
    diagnostic.count = count;
    return diagnostic;
}

TEST(GltfImportReportTest, CountsWarningsApproximationsAndDroppedFeatures)
{
    GltfImportReportEXT report;
    report.diagnostics = {
        ImportDiagnostic(GltfImportDiagnosticSeverityEXT::Warning, GltfImportDiagnosticKindEXT::Approximation, 5),
        ImportDiagnostic(GltfImportDiagnosticSeverityEXT::Warning, GltfImportDiagnosticKindEXT::DroppedData, 2),
        ImportDiagnostic(GltfImportDiagnosticSeverityEXT::Information, GltfImportDiagnosticKindEXT::GeneratedData, 9),
        ImportDiagnostic(
            GltfImportDiagnosticSeverityEXT::Warning, GltfImportDiagnosticKindEXT::UnsupportedFeature, 3),
    };
    EXPECT_EQ(report.getWarningCountProperty(), 3u);
    EXPECT_EQ(report.getApproximationCountProperty(), 5u);
    EXPECT_EQ(report.getDroppedFeatureCountProperty(), 5u);
    EXPECT_TRUE(report.AnythingLost());
}

TEST(GltfImportReportTest, InformationAloneLosesNothing)
{
    GltfImportReportEXT report;
    report.diagnostics = {ImportDiagnostic(
        GltfImportDiagnosticSeverityEXT::Information, GltfImportDiagnosticKindEXT::GeneratedData, 1000000)};
    EXPECT_FALSE(report.AnythingLost());
    EXPECT_EQ(report.getDroppedFeatureCountProperty(), 0u);
}

}  // namespace
