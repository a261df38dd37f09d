#pragma once
// Internal: a timeline of nested tweens and callbacks, each at a start time.
// Nested tweens are owned here and driven only by the sequence.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(Kind::Sequence) {}

    // Each returns false (and logs) when the sequence can no longer change.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool Append(std::shared_ptr<TweenCore> tween) { return Insert(duration, std::move(tween)); }
    bool Join(std::shared_ptr<TweenCore> tween) { return Insert(lastInsertAt_, std::move(tween)); }
    bool Prepend(std::shared_ptr<TweenCore> tween);
    bool InsertCallback(double at, Callback call);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);

protected:
    void Render(double from, double to, bool forward, bool fresh, long long pass, bool silent) override;
    void KillChildren(bool silent) override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        Callback call;
        bool done = false;                 // callback passed on this pass
    };
    bool CanChange(const char* what) const;
    bool Adopt(TweenCore& tween);
    void Shift(double seconds);

    std::vector<Item> items_;
    double lastInsertAt_ = 0;
};

}  // namespace engine::detail
