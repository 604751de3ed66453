#pragma once

// The one record the parser and the emitters share during a parse. It is
// allocated zero-filled through the caller's allocator and lives for one call.

#include "framework/shader_translator/Buffer.h"
#include "framework/shader_translator/ErrorList.h"
#include "framework/shader_translator/ParseRecords.h"
#include "framework/shader_translator/Profile.h"

#include <cstdint>

namespace VRA::Shader {

// Output sections in the order they are joined; the ignore section is never joined.
enum OutputSection {
    SECTION_PREFLIGHT = 0,
    SECTION_GLOBALS,
    SECTION_INPUTS,
    SECTION_OUTPUTS,
    SECTION_HELPERS,
    SECTION_SUBROUTINES,
    SECTION_MAINLINE_INTRO,
    SECTION_MAINLINE_ARRAYS,
    SECTION_MAINLINE_TOP,
    SECTION_MAINLINE,
    SECTION_POSTFLIGHT,
    SECTION_IGNORE,
    SECTION_COUNT
};

inline constexpr int joinedSectionCount = SECTION_IGNORE;
inline constexpr int outputStackDepth = 3;
inline constexpr int flowControlStackSize = 64;

// Error positions that are not token offsets.
inline constexpr int ERROR_POSITION_BEFORE = -2;
inline constexpr int ERROR_POSITION_AFTER = -1;
inline constexpr int ERROR_POSITION_NONE = -3;

struct FlowControlEntry {
    int kind;
    int depth;
};

struct Context {
    int isfail;
    int out_of_memory;
    VRASHADER_malloc malloc;
    VRASHADER_free free;
    void* malloc_data;
    int current_position;
    const uint32_t* orig_tokens;
    const uint32_t* tokens;
    uint32_t tokencount;
    int know_shader_size;
    const VRASHADER_swizzle* swizzles;
    int swizzles_count;
    const VRASHADER_samplerMap* samplermap;
    int samplermap_count;

    Buffer* output;
    Buffer* sections[SECTION_COUNT];
    Buffer* output_stack[outputStackDepth];
    int indent_stack[outputStackDepth];
    int output_stack_len;
    int indent;

    const char* shader_type_str;
    const char* endline;
    char* mainfn;
    int endline_len;
    int profileid;
    const Profile* profile;
    ShaderType shader_type;
    uint8_t major_ver;
    uint8_t minor_ver;

    DestArgInfo dest_arg;
    int has_dest;
    int dest_written_before;
    int dest_prewrite_mask;
    int scratch_operand;
    SourceArgInfo source_args[5];
    SourceArgInfo predicate_arg;
    uint32_t dwords[4];
    uint32_t version_token;
    int instruction_count;
    int arith_slot_count;
    int texture_slot_count;
    uint32_t instruction_controls;
    uint32_t current_opcode;
    int sources_parsed;
    int parsing_predicate;
    uint32_t previous_opcode;
    int previous_has_dest;
    int previous_dest_writemask;
    int previous_coissue;

    // Pixel shader 1.x state.
    int phase_count;
    int ps1_texture_masks[8];
    int ps1_flags;

    int coissue;

    // Flow control.
    int loops;
    int reps;
    int loops_and_reps;
    int bool_ifs;
    int predicate_ifs;
    int max_reps;
    int static_flow_control_count;
    FlowControlEntry flow_stack[flowControlStackSize];
    int flow_stack_depth;
    int current_subroutine;
    CallRecord* calls;
    int cmps;

    int scratch_registers;
    RegisterList used_registers;
    RegisterList defined_registers;
    ErrorList* errors;
    int constant_count;
    ConstantsList* constants;
    int uniform_count;
    int uniform_float4_count;
    int uniform_int4_count;
    int uniform_bool_count;
    RegisterList uniforms;
    int attribute_count;
    RegisterList attributes;
    int sampler_count;
    RegisterList samplers;
    VariableList* variables;
    int centroid_allowed;
    int ctab_present;
    int symbol_count;
    VRASHADER_symbol* symbols;
    int uses_relative_input;
    int uses_multiple_color_outputs;
    int determined_constants_arrays;
    int predicated;
    int uses_pointsize;
    int emitter_flags[8];
    int have_preshader;
    int ignores_ctab;
    int reset_texmpad;
    int texm3x2pad_dst0;
    int texm3x2pad_src0;
    int texm3x3pad_dst0;
    int texm3x3pad_src0;
    int texm3x3pad_dst1;
    int texm3x3pad_src1;
    VRASHADER_preshader* preshader;

    // Budget of constant-table items left for this parse.
    uint32_t ctab_items_left;

    // Bit-pattern function name and infinity literal of the profile, if any.
    const char* float_bits_function;
    const char* infinity_literal;
};

}  // namespace VRA::Shader
