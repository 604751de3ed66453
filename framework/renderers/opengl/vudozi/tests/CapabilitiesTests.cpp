#include "framework/renderers/opengl/vudozi/Capabilities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using vudozi::Api;
using vudozi::Capabilities;
using vudozi::Feature;

struct DetectionCase {
    const char* label;
    Api api;
    int major;
    int minor;
    std::vector<std::string> extensions;
    std::set<int> expectedTrue;
};

Capabilities detected(const DetectionCase& c)
{
    Capabilities capabilities;
    vudozi::ContextInfo info;
    info.api = c.api;
    info.major_version = c.major;
    info.minor_version = c.minor;
    info.extensions = c.extensions;
    capabilities.set_context_info(info);
    capabilities.detect_common_features();
    return capabilities;
}

TEST(VudoziCapabilities, DetectsFeaturesFromVersionAndExtensions)
{
    const std::vector<DetectionCase> cases{
        {"desktop 3.3 core", Api::OpenGL, 3, 3, {}, {0, 1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25}},
        {"desktop 4.6", Api::OpenGL, 4, 6, {},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 23, 24, 25}},
        {"desktop 2.1 with extensions", Api::OpenGL, 2, 1,
            {"GL_ARB_vertex_array_object", "GL_EXT_framebuffer_object"}, {0, 1, 2, 3, 4, 9, 15, 23, 24, 25}},
        {"desktop 3.0", Api::OpenGL, 3, 0, {}, {0, 1, 2, 3, 4, 9, 10, 11, 15, 23, 24, 25}},
        {"desktop 3.0 with UBO", Api::OpenGL, 3, 0, {"GL_ARB_uniform_buffer_object"},
            {0, 1, 2, 3, 4, 9, 10, 11, 14, 15, 23, 24, 25}},
        {"desktop 4.1 with compute", Api::OpenGL, 4, 1, {"GL_ARB_compute_shader"},
            {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25}},
        {"ES 3.0", Api::OpenGLES, 3, 0, {}, {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15}},
        {"WebGL 2", Api::WebGL, 3, 0, {}, {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15}},
        {"ES 3.1", Api::OpenGLES, 3, 1, {}, {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15}},
        {"ES 3.2", Api::OpenGLES, 3, 2, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"ES 2.0", Api::OpenGLES, 2, 0, {}, {1, 2, 3, 4, 15}},
        {"WebGL 1", Api::WebGL, 2, 0, {}, {1, 2, 3, 4, 15}},
        {"ES 2.0 with extensions", Api::OpenGLES, 2, 0,
            {"GL_OES_vertex_array_object", "GL_OES_texture_float", "GL_EXT_draw_instanced"}, {0, 1, 2, 3, 4, 10, 13, 15}},
        {"ES 2.0 with NV instancing", Api::OpenGLES, 2, 0, {"GL_NV_draw_instanced"}, {1, 2, 3, 4, 13, 15}},
        {"unspecified with anisotropy", Api::Unspecified, 4, 6, {"GL_EXT_texture_filter_anisotropic"}, {22}},
        {"compression by ASTC", Api::OpenGLES, 3, 0, {"GL_KHR_texture_compression_astc_ldr"},
            {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 21}},
        {"compression by S3TC", Api::OpenGL, 3, 3,
            {"GL_EXT_texture_compression_s3tc", "GL_EXT_texture_filter_anisotropic"},
            {0, 1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}},
    };
    for (const DetectionCase& c : cases) {
        const Capabilities capabilities = detected(c);
        for (int value = 0; value <= 25; ++value) {
            EXPECT_EQ(c.expectedTrue.count(value) == 1, capabilities.supports(static_cast<Feature>(value)))
                << c.label << ", feature " << value;
        }
    }
}

TEST(VudoziCapabilities, FreshRecordIsEmpty)
{
    const Capabilities capabilities;
    for (int value = 0; value <= 25; ++value) {
        EXPECT_FALSE(capabilities.supports(static_cast<Feature>(value))) << value;
    }
    EXPECT_EQ(0, capabilities.get_limit("max_texture_size"));
    EXPECT_FALSE(capabilities.is_opengl());
    EXPECT_FALSE(capabilities.is_opengles());
    EXPECT_FALSE(capabilities.is_webgl());
    EXPECT_TRUE(capabilities.is_at_least(0, 0));
}

TEST(VudoziCapabilities, ExtensionLookupIsExactAndCaseSensitive)
{
    Capabilities capabilities;
    vudozi::ContextInfo info;
    info.extensions = {"GL_EXT_texture_compression_s3tc"};
    capabilities.set_context_info(info);
    EXPECT_TRUE(capabilities.supports_extension("GL_EXT_texture_compression_s3tc"));
    EXPECT_FALSE(capabilities.supports_extension("GL_EXT_texture_compression"));
    EXPECT_FALSE(capabilities.supports_extension("gl_ext_texture_compression_s3tc"));
}

TEST(VudoziCapabilities, IsAtLeastComparesMajorThenMinor)
{
    struct VersionCase {
        int major;
        int minor;
        bool atLeast32;
    };
    for (const VersionCase& c : {VersionCase{4, 0, true}, VersionCase{3, 1, false}, VersionCase{3, 2, true},
             VersionCase{2, 9, false}}) {
        Capabilities capabilities;
        vudozi::ContextInfo info;
        info.major_version = c.major;
        info.minor_version = c.minor;
        capabilities.set_context_info(info);
        EXPECT_EQ(c.atLeast32, capabilities.is_at_least(3, 2)) << c.major << "." << c.minor;
    }
}

TEST(VudoziCapabilities, DetectionOverwritesOnlyTheEntriesItReaches)
{
    Capabilities capabilities;
    capabilities.set_feature(Feature::Reserved16, true);
    capabilities.set_feature(Feature::VertexArrayObject, true);
    vudozi::ContextInfo info;
    info.api = Api::OpenGLES;
    info.major_version = 2;
    capabilities.set_context_info(info);
    capabilities.detect_common_features();
    EXPECT_TRUE(capabilities.supports(Feature::Reserved16));
    EXPECT_FALSE(capabilities.supports(Feature::VertexArrayObject));
    capabilities.set_limit("max_texture_size", 8);
    capabilities.set_limit("max_texture_size", 16);
    EXPECT_EQ(16, capabilities.get_limit("max_texture_size"));
}

}  // namespace
