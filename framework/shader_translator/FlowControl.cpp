// State checks of blocks (IF, LOOP, REP and their ends, BREAK) and of
// subroutines (CALL, CALLNZ, LABEL, RET), and the call checks at the end.

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/InstructionTable.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterLists.h"

#include <algorithm>
#include <cstring>

namespace VRA::Shader {

namespace {

enum BlockKind { BLOCK_LOOP = 0, BLOCK_REP, BLOCK_IF_BOOL, BLOCK_ELSE_BOOL, BLOCK_IF_PRED, BLOCK_ELSE_PRED };

constexpr int ifNestingLimit = 24;

bool staticFlowCounted(const Context* ctx)
{
    return shader_is_vertex(ctx) && ctx->major_ver == 2;
}

void countStaticFlow(Context* ctx)
{
    if (staticFlowCounted(ctx)) {
        ++ctx->static_flow_control_count;
    }
}

int loopNestingLimit(const Context* ctx)
{
    return shader_version_exactly(ctx, 2, 0) ? 1 : 4;
}

bool pushBlock(Context* ctx, BlockKind kind)
{
    if (ctx->flow_stack_depth >= flowControlStackSize) {
        fail(ctx, "Flow-control nesting exceeds the parser limit");
        return false;
    }
    ctx->flow_stack[ctx->flow_stack_depth].kind = kind;
    ctx->flow_stack[ctx->flow_stack_depth].depth = ctx->flow_stack_depth;
    ++ctx->flow_stack_depth;
    return true;
}

FlowControlEntry* innermostBlock(Context* ctx)
{
    return ctx->flow_stack_depth == 0 ? nullptr : &ctx->flow_stack[ctx->flow_stack_depth - 1];
}

bool isIfBlock(int kind)
{
    return kind >= BLOCK_IF_BOOL && kind <= BLOCK_ELSE_PRED;
}

bool modifierNoneOrNot(const SourceArgInfo& src)
{
    return src.src_mod == SRCMOD_NONE || src.src_mod == SRCMOD_NOT;
}

void openIf(Context* ctx, BlockKind kind, int* nesting)
{
    if (!pushBlock(ctx, kind)) {
        return;
    }
    if (++*nesting > ifNestingLimit) {
        fail(ctx, "IF nesting exceeds the shader-model limit");
    }
}

void openLoop(Context* ctx, BlockKind kind)
{
    if (!pushBlock(ctx, kind)) {
        return;
    }
    if (kind == BLOCK_LOOP) {
        ++ctx->loops;
    } else {
        ++ctx->reps;
        if (ctx->reps > ctx->max_reps) {
            ctx->max_reps = ctx->reps;
        }
    }
    if (++ctx->loops_and_reps > loopNestingLimit(ctx)) {
        fail(ctx, "LOOP/REP nesting exceeds the shader-model limit");
    }
}

}  // namespace

void state_IF(Context* ctx)
{
    const SourceArgInfo& src = ctx->source_args[0];
    if (src.regtype != REG_TYPE_CONSTBOOL && src.regtype != REG_TYPE_PREDICATE) {
        fail(ctx, "IF src0 must be CONSTBOOL or PREDICATE");
    } else if (src.regtype == REG_TYPE_PREDICATE) {
        if (!shader_version_atleast(ctx, 2, 1)) {
            fail(ctx, "IF predicate argument requires Shader Model 2.x or later");
        } else if (!modifierNoneOrNot(src)) {
            fail(ctx, "IF source modifier must be NONE or NOT");
        } else if (!replicate_swizzle(src.swizzle)) {
            fail(ctx, "IF predicate source must have replicate swizzle");
        } else {
            openIf(ctx, BLOCK_IF_PRED, &ctx->predicate_ifs);
        }
    } else if (!modifierNoneOrNot(src)) {
        fail(ctx, "IF source modifier must be NONE or NOT");
    } else {
        openIf(ctx, BLOCK_IF_BOOL, &ctx->bool_ifs);
        if (!isfail(ctx)) {
            countStaticFlow(ctx);
        }
    }
}

void state_IFC(Context* ctx)
{
    if (!comparison_control_valid(ctx->instruction_controls)) {
        fail(ctx, "IFC requires a valid comparison control");
    } else if (!replicate_swizzle(ctx->source_args[0].swizzle)) {
        fail(ctx, "IFC src0 must have replicate swizzle");
    } else if (!replicate_swizzle(ctx->source_args[1].swizzle)) {
        fail(ctx, "IFC src1 must have replicate swizzle");
    } else {
        openIf(ctx, BLOCK_IF_PRED, &ctx->predicate_ifs);
    }
}

void state_ELSE(Context* ctx)
{
    FlowControlEntry* block = innermostBlock(ctx);
    if (block == nullptr) {
        fail(ctx, "ELSE without IF");
    } else if (!isIfBlock(block->kind)) {
        fail(ctx, "ELSE crosses another flow-control block");
    } else if (block->kind == BLOCK_ELSE_BOOL || block->kind == BLOCK_ELSE_PRED) {
        fail(ctx, "Multiple ELSE instructions for one IF");
    } else if (block->kind == BLOCK_IF_BOOL) {
        block->kind = BLOCK_ELSE_BOOL;
        countStaticFlow(ctx);
    } else {
        block->kind = BLOCK_ELSE_PRED;
    }
}

void state_ENDIF(Context* ctx)
{
    FlowControlEntry* block = innermostBlock(ctx);
    if (block == nullptr) {
        fail(ctx, "ENDIF without IF");
    } else if (!isIfBlock(block->kind)) {
        fail(ctx, "ENDIF crosses another flow-control block");
    } else {
        const bool boolean = block->kind == BLOCK_IF_BOOL || block->kind == BLOCK_ELSE_BOOL;
        --(boolean ? ctx->bool_ifs : ctx->predicate_ifs);
        --ctx->flow_stack_depth;
    }
}

void state_LOOP(Context* ctx)
{
    const SourceArgInfo& counter = ctx->source_args[0];
    const SourceArgInfo& constant = ctx->source_args[1];
    if (shader_is_pixel(ctx) && !shader_version_atleast(ctx, 3, 0)) {
        fail(ctx, "LOOP not supported in pixel Shader Model 2.x");
    } else if (counter.regtype != REG_TYPE_LOOP) {
        fail(ctx, "LOOP argument isn't loop register");
    } else if (constant.regtype != REG_TYPE_CONSTINT) {
        fail(ctx, "LOOP argument isn't constint register");
    } else if (counter.src_mod != SRCMOD_NONE || constant.src_mod != SRCMOD_NONE) {
        fail(ctx, "LOOP sources must not have modifiers");
    } else if (!no_swizzle(counter.swizzle) || !no_swizzle(constant.swizzle)) {
        fail(ctx, "LOOP sources must have identity swizzles");
    } else {
        openLoop(ctx, BLOCK_LOOP);
        if (!isfail(ctx)) {
            countStaticFlow(ctx);
        }
    }
}

void state_ENDLOOP(Context* ctx)
{
    FlowControlEntry* block = innermostBlock(ctx);
    if (ctx->loops == 0) {
        fail(ctx, "ENDLOOP without LOOP");
    } else if (block == nullptr || block->kind != BLOCK_LOOP) {
        fail(ctx, "ENDLOOP crosses another flow-control block");
    } else {
        --ctx->loops;
        --ctx->loops_and_reps;
        --ctx->flow_stack_depth;
    }
}

void state_REP(Context* ctx)
{
    const SourceArgInfo& count = ctx->source_args[0];
    if (count.regtype != REG_TYPE_CONSTINT) {
        fail(ctx, "REP argument isn't constint register");
    } else if (count.src_mod != SRCMOD_NONE) {
        fail(ctx, "REP source must not have a modifier");
    } else if (!no_swizzle(count.swizzle)) {
        fail(ctx, "REP source must have identity swizzle");
    } else {
        openLoop(ctx, BLOCK_REP);
        if (!isfail(ctx)) {
            countStaticFlow(ctx);
        }
    }
}

void state_ENDREP(Context* ctx)
{
    FlowControlEntry* block = innermostBlock(ctx);
    if (ctx->reps == 0) {
        fail(ctx, "ENDREP without REP");
    } else if (block == nullptr || block->kind != BLOCK_REP) {
        fail(ctx, "ENDREP crosses another flow-control block");
    } else {
        --ctx->reps;
        --ctx->loops_and_reps;
        --ctx->flow_stack_depth;
    }
}

namespace {

void requireLoopForBreak(Context* ctx, const char* message)
{
    if (ctx->loops_and_reps == 0) {
        fail(ctx, message);
    }
}

}  // namespace

void state_BREAK(Context* ctx)
{
    requireLoopForBreak(ctx, "BREAK outside LOOP/ENDLOOP or REP/ENDREP");
}

void state_BREAKC(Context* ctx)
{
    if (!comparison_control_valid(ctx->instruction_controls)) {
        fail(ctx, "BREAKC requires a valid comparison control");
    } else if (!replicate_swizzle(ctx->source_args[0].swizzle)) {
        fail(ctx, "BREAKC src1 must have replicate swizzle");
    } else if (!replicate_swizzle(ctx->source_args[1].swizzle)) {
        fail(ctx, "BREAKC src2 must have replicate swizzle");
    } else {
        requireLoopForBreak(ctx, "BREAKC outside LOOP/ENDLOOP or REP/ENDREP");
    }
}

void state_BREAKP(Context* ctx)
{
    const SourceArgInfo& src = ctx->source_args[0];
    if (src.regtype != REG_TYPE_PREDICATE) {
        fail(ctx, "BREAKP argument isn't predicate register");
    } else if (!modifierNoneOrNot(src)) {
        fail(ctx, "BREAKP condition modifier must be NONE or NOT");
    } else if (!replicate_swizzle(src.swizzle)) {
        fail(ctx, "BREAKP without replicate swizzle");
    } else {
        requireLoopForBreak(ctx, "BREAKP outside LOOP/ENDLOOP or REP/ENDREP");
    }
}

namespace {

void check_label_register(Context* ctx, const char* opcode)
{
    const SourceArgInfo& src = ctx->source_args[0];
    if (src.regtype != REG_TYPE_LABEL) {
        failf(ctx, "%s with a non-label register specified", opcode);
    }
    if (src.src_mod != SRCMOD_NONE) {
        failf(ctx, "%s label source must not have a modifier", opcode);
    }
    if (!no_swizzle(src.swizzle)) {
        failf(ctx, "%s label source must not have a swizzle", opcode);
    }
    if (!shader_version_atleast(ctx, 2, 0)) {
        failf(ctx, "%s not supported in Shader Model 1", opcode);
    }
    if (shader_version_atleast(ctx, 3, 0)) {
        if (src.regnum >= 2048) {
            fail(ctx, "label register number must be <= 2047");
        }
    } else if (src.regnum > 15) {
        fail(ctx, "label register number must be <= 15");
    }
}

bool insideLoop(const Context* ctx)
{
    if (ctx->loops > 0) {
        return true;
    }
    if (ctx->current_subroutine == 0) {
        return false;
    }
    const RegisterList* label = reglist_find(&ctx->used_registers, REG_TYPE_LABEL, ctx->current_subroutine - 1);
    return label != nullptr && label->misc == 1;
}

void check_call_loop_wrappage(Context* ctx, int label)
{
    RegisterList* reg = reglist_find(&ctx->used_registers, REG_TYPE_LABEL, label);
    if (reg == nullptr) {
        fail(ctx, "Invalid label for CALL");
        return;
    }
    const int wrapped = insideLoop(ctx) ? 1 : -1;
    if (reg->misc == 0) {
        reg->misc = wrapped;
    } else if (reg->misc != wrapped) {
        fail(ctx, wrapped == 1 ? "CALL to this label must be wrapped in LOOP/ENDLOOP"
                               : "CALL to this label must not be wrapped in LOOP/ENDLOOP");
    }
}

void addCallRecord(Context* ctx, int label)
{
    auto* call = static_cast<CallRecord*>(Malloc(ctx, sizeof(CallRecord)));
    if (call == nullptr) {
        return;
    }
    call->caller = ctx->current_subroutine;
    call->label = label;
    call->next = ctx->calls;
    ctx->calls = call;
}

// Label, loop consistency, forward target and call record; false when the
// first two failed (nothing further is counted then).
bool checkCall(Context* ctx, const char* opcode)
{
    check_label_register(ctx, opcode);
    const int label = ctx->source_args[0].regnum;
    if (!isfail(ctx)) {
        check_call_loop_wrappage(ctx, label);
    }
    if (isfail(ctx)) {
        return false;
    }
    if (reglist_find(&ctx->defined_registers, REG_TYPE_LABEL, label) != nullptr) {
        fail(ctx, "Only forward CALL targets are legal");
    } else {
        addCallRecord(ctx, label);
    }
    return true;
}

}  // namespace

void state_CALL(Context* ctx)
{
    if (checkCall(ctx, "CALL")) {
        countStaticFlow(ctx);
    }
}

void state_CALLNZ(Context* ctx)
{
    const SourceArgInfo& condition = ctx->source_args[1];
    if (condition.regtype == REG_TYPE_CONSTBOOL) {
        if (!modifierNoneOrNot(condition)) {
            fail(ctx, "CALLNZ condition modifier must be NONE or NOT");
            return;
        }
    } else if (condition.regtype == REG_TYPE_PREDICATE) {
        if (!shader_version_atleast(ctx, 2, 1)) {
            fail(ctx, "CALLNZ predicate argument requires Shader Model 2.x or later");
            return;
        }
        if (!modifierNoneOrNot(condition)) {
            fail(ctx, "CALLNZ condition modifier must be NONE or NOT");
            return;
        }
        if (!replicate_swizzle(condition.swizzle)) {
            fail(ctx, "CALLNZ predicate condition must have replicate swizzle");
            return;
        }
    } else {
        fail(ctx, "CALLNZ argument isn't constbool or predicate register");
        return;
    }
    if (checkCall(ctx, "CALLNZ") && condition.regtype == REG_TYPE_CONSTBOOL) {
        countStaticFlow(ctx);
    }
}

void state_LABEL(Context* ctx)
{
    if (ctx->previous_opcode != OPCODE_RET) {
        fail(ctx, "LABEL not followed by a RET");
        return;
    }
    check_label_register(ctx, "LABEL");
    if (isfail(ctx)) {
        return;
    }
    const int label = ctx->source_args[0].regnum;
    if (reglist_find(&ctx->defined_registers, REG_TYPE_LABEL, label) != nullptr) {
        fail(ctx, "LABEL register has already been defined");
        return;
    }
    set_defined_register(ctx, REG_TYPE_LABEL, label);
    ctx->current_subroutine = label + 1;
}

void state_RET(Context* ctx)
{
    if (ctx->loops > 0) {
        fail(ctx, "LOOP without ENDLOOP");
    }
    if (ctx->reps > 0) {
        fail(ctx, "REP without ENDREP");
    }
    if (ctx->bool_ifs > 0 || ctx->predicate_ifs > 0) {
        fail(ctx, "IF without ENDIF");
    }
    ctx->current_subroutine = 0;
}

namespace {

constexpr int callerCount = 2049;  // the main program and labels 0 to 2047
constexpr int maxCallDepth = 4;

// Calls grouped by caller, with the answers found so far, so that every
// (caller, depth) pair is searched once however the calls are shaped.
struct CallGraph {
    const CallRecord** byCaller;
    int count;
    signed char answers[callerCount][maxCallDepth + 1];
};

bool callerRange(const CallGraph& graph, int caller, int* first, int* last)
{
    const CallRecord** begin = graph.byCaller;
    const CallRecord** end = graph.byCaller + graph.count;
    const CallRecord** low =
        std::lower_bound(begin, end, caller, [](const CallRecord* call, int value) { return call->caller < value; });
    const CallRecord** high =
        std::upper_bound(begin, end, caller, [](int value, const CallRecord* call) { return value < call->caller; });
    *first = static_cast<int>(low - begin);
    *last = static_cast<int>(high - begin);
    return low != high;
}

// True when the calls made from caller nest deeper than depth allows. The
// search stops after depth levels, so a cycle of calls ends too.
bool call_depth_exceeds(CallGraph& graph, int caller, int depth)
{
    if (caller < 0 || caller >= callerCount) {
        return false;
    }
    signed char& answer = graph.answers[caller][depth];
    if (answer >= 0) {
        return answer != 0;
    }
    answer = 0;
    int first = 0;
    int last = 0;
    if (callerRange(graph, caller, &first, &last)) {
        answer = depth == 0;
        for (int i = first; i < last && answer == 0; ++i) {
            answer = call_depth_exceeds(graph, graph.byCaller[i]->label + 1, depth - 1);
        }
    }
    return answer != 0;
}

bool buildCallGraph(Context* ctx, CallGraph* graph)
{
    int count = 0;
    for (const CallRecord* call = ctx->calls; call != nullptr; call = call->next) {
        ++count;
    }
    graph->count = count;
    graph->byCaller = static_cast<const CallRecord**>(Malloc(ctx, sizeof(CallRecord*) * static_cast<size_t>(count)));
    if (graph->byCaller == nullptr) {
        return false;
    }
    int i = 0;
    for (const CallRecord* call = ctx->calls; call != nullptr; call = call->next) {
        graph->byCaller[i++] = call;
    }
    std::stable_sort(graph->byCaller, graph->byCaller + count,
                     [](const CallRecord* a, const CallRecord* b) { return a->caller < b->caller; });
    std::memset(graph->answers, -1, sizeof(graph->answers));
    return true;
}

int callNestingLimit(const Context* ctx)
{
    return shader_is_vertex(ctx) && shader_version_exactly(ctx, 2, 0) ? 1 : 4;
}

}  // namespace

void check_calls_at_end(Context* ctx)
{
    if (ctx->calls == nullptr) {
        return;
    }
    auto* graph = static_cast<CallGraph*>(Malloc(ctx, sizeof(CallGraph)));
    if (graph == nullptr) {
        return;
    }
    if (!buildCallGraph(ctx, graph)) {
        Free(ctx, graph);
        return;
    }
    const int limit = callNestingLimit(ctx);
    if (call_depth_exceeds(*graph, 0, limit)) {
        fail(ctx, "CALL nesting exceeds the Shader Model limit");
    } else {
        for (const CallRecord* call = ctx->calls; call != nullptr; call = call->next) {
            if (reglist_find(&ctx->defined_registers, REG_TYPE_LABEL, call->label) == nullptr) {
                fail(ctx, "CALL target is not defined");
                break;
            }
            if (call->caller != 0 && call_depth_exceeds(*graph, call->caller, limit)) {
                fail(ctx, "CALL nesting exceeds the Shader Model limit");
                break;
            }
        }
    }
    Free(ctx, graph->byCaller);
    Free(ctx, graph);
}

}  // namespace VRA::Shader
