// State checks of the matrix multiplies: the vector is source 0, the first
// matrix row source 1; the further rows are implied registers after it.

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterLists.h"

namespace VRA::Shader {

namespace {

struct MatrixShape {
    int mask;
    const char* maskMessage;
    int rows;
    int components;
};

bool matrixReadChecksApply(const Context* ctx)
{
    if (shader_is_pixel(ctx)) {
        return ctx->major_ver == 1 || shader_version_exactly(ctx, 2, 0);
    }
    return ctx->major_ver == 1;
}

int writtenComponents(const Context* ctx, int regnum)
{
    if (ctx->has_dest && ctx->dest_arg.regtype == REG_TYPE_TEMP && ctx->dest_arg.regnum == regnum) {
        return ctx->dest_prewrite_mask;
    }
    const RegisterList* reg = reglist_find(&ctx->used_registers, REG_TYPE_TEMP, regnum);
    return reg == nullptr ? 0 : reg->written;
}

void checkMatrixReads(Context* ctx, const MatrixShape& shape)
{
    const int needed = shape.components == 4 ? 0xF : 0x7;
    const SourceArgInfo& vector = ctx->source_args[0];
    if (vector.regtype == REG_TYPE_TEMP) {
        const int selectors = (1 << vector.swizzle_x) | (1 << vector.swizzle_y) | (1 << vector.swizzle_z) |
                              (shape.components == 4 ? (1 << vector.swizzle_w) : 0);
        if ((selectors & ~writtenComponents(ctx, vector.regnum)) != 0) {
            failf(ctx, "Matrix instruction reads uninitialized vector component(s) of r%d", vector.regnum);
        }
    }
    const SourceArgInfo& firstRow = ctx->source_args[1];
    if (firstRow.regtype != REG_TYPE_TEMP) {
        return;
    }
    for (int row = 0; row < shape.rows; ++row) {
        const int regnum = firstRow.regnum + row;
        if ((needed & ~writtenComponents(ctx, regnum)) != 0) {
            failf(ctx, "Matrix instruction reads uninitialized matrix component(s) of r%d", regnum);
        }
    }
}

void srcarg_matrix_replicate(Context* ctx, const MatrixShape& shape)
{
    const DestArgInfo& dst = ctx->dest_arg;
    const SourceArgInfo& vector = ctx->source_args[0];
    const SourceArgInfo& firstRow = ctx->source_args[1];
    if (firstRow.src_mod != SRCMOD_NONE) {
        fail(ctx, "matrix source cannot use a source modifier");
    }
    if (!no_swizzle(firstRow.swizzle)) {
        fail(ctx, "matrix source cannot use a swizzle");
    }
    if (dst.regtype == vector.regtype && dst.regnum == vector.regnum) {
        fail(ctx, "matrix destination cannot match the vector source");
    }
    if (dst.regtype == firstRow.regtype && dst.regnum > firstRow.regnum &&
        dst.regnum < firstRow.regnum + shape.rows) {
        fail(ctx, "matrix destination cannot match an implied matrix source");
    }
    for (int row = 1; row < shape.rows; ++row) {
        SourceArgInfo& implied = ctx->source_args[1 + row];
        implied = firstRow;
        implied.regnum += row;
        set_used_register(ctx, implied.regtype, implied.regnum, false);
    }
    if (!ctx->scratch_operand && matrixReadChecksApply(ctx)) {
        checkMatrixReads(ctx, shape);
    }
}

void checkMatrix(Context* ctx, const MatrixShape& shape)
{
    if (ctx->dest_arg.writemask != shape.mask) {
        fail(ctx, shape.maskMessage);
    }
    srcarg_matrix_replicate(ctx, shape);
}

}  // namespace

void state_M4X4(Context* ctx)
{
    checkMatrix(ctx, {0xF, "M4X4 writemask must be full", 4, 4});
}

void state_M4X3(Context* ctx)
{
    checkMatrix(ctx, {0x7, "M4X3 writemask must be .xyz", 3, 4});
}

void state_M3X4(Context* ctx)
{
    checkMatrix(ctx, {0xF, "M3X4 writemask must be .xyzw", 4, 3});
}

void state_M3X3(Context* ctx)
{
    checkMatrix(ctx, {0x7, "M3X3 writemask must be .xyz", 3, 3});
}

void state_M3X2(Context* ctx)
{
    checkMatrix(ctx, {0x3, "M3X2 writemask must be .xy", 2, 3});
}

}  // namespace VRA::Shader
