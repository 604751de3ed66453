#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// A stock program writes output 0 only: with several colour targets bound the
// others are switched off for the draw and all are written again at its end,
// also when the draw throws. Nothing happens with one target or none.
class FirstColorOutputScope {
public:
    explicit FirstColorOutputScope(int boundTargetCount);
    ~FirstColorOutputScope();
    FirstColorOutputScope(const FirstColorOutputScope&) = delete;
    FirstColorOutputScope& operator=(const FirstColorOutputScope&) = delete;

private:
    int restoreCount_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
