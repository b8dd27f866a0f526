#pragma once
// One unit's graduation as numbers: where tick i lies, how long it is, whether
// it carries a number and which. Both ways of drawing the strip read it.

#include <array>
#include <cstdint>
#include <optional>

#include "core/numeric.h"
#include "core/ruler/units.h"

namespace zentrel {

inline constexpr int kNumberedTickPx = 10;

class TickScale {
public:
    // The graduation of one unit over `extentPx` (the strip's length plus the
    // extra beyond its end); nullopt when the unit draws nothing (a zero divisor,
    // a negative last index, a count beyond 32 bits). `divisions` must be positive.
    [[nodiscard]] static std::optional<TickScale> inches(int extentPx, long double inchPx, float zoom);
    [[nodiscard]] static std::optional<TickScale> pixels(int extentPx, float zoom);
    [[nodiscard]] static std::optional<TickScale> centimetres(int extentPx, long double inchPx, float zoom);
    [[nodiscard]] static std::optional<TickScale> custom(int extentPx, int32_t unitPixels, float zoom,
                                                         int32_t divisions, int32_t labelStep);
    // A unit of `unitPx` pixels at 100 % (one calibrated between two marks): a tick
    // every 1, 2 or 5 × 10^n units, the smallest at least `minStepPx` apart; a
    // number every tenth of a power of ten (every 10, 5 or 2 ticks), with decimals
    // where that power is below 1; a longer tick halfway where there are 10.
    [[nodiscard]] static std::optional<TickScale> calibrated(int extentPx, long double unitPx, float zoom,
                                                             int minStepPx);

    [[nodiscard]] float stepPx() const { return m_step; }
    [[nodiscard]] int32_t lastIndex() const { return m_last; }  // ticks 0 to lastIndex, never negative

    // Tick i's distance from the strip's start, exact: i has 31 bits and the step 24.
    [[nodiscard]] Extended along(int64_t i) const { return static_cast<Extended>(static_cast<int32_t>(i)) * m_step; }

    // Numbered ticks are those whose index is a multiple of this: label m is tick m × labelEvery().
    [[nodiscard]] int64_t labelEvery() const { return m_labelEvery; }
    [[nodiscard]] bool numbered(int64_t i) const { return i % m_labelEvery == 0; }
    // The number a numbered tick shows, in units of 10^-decimals(); nullopt when it
    // does not fit (no text then).
    [[nodiscard]] std::optional<int64_t> numberAt(int64_t i) const;
    [[nodiscard]] int decimals() const { return m_decimals; }

    // The length of tick i, and the longest of ticks a to b (a <= b).
    [[nodiscard]] int lengthOf(int64_t i) const { return longestIn(i, i); }
    [[nodiscard]] int longestIn(int64_t a, int64_t b) const;

private:
    struct Longer {
        int64_t every = 0;  // ticks whose index is a multiple of this ...
        int lengthPx = 0;   // ... are this long
    };
    static std::optional<TickScale> made(float step, std::optional<int32_t> last, int64_t labelEvery,
                                         std::array<Longer, 3> longer, int64_t numberDivisor, Extended pixelZoom);
    float m_step = 0;
    int32_t m_last = -1;
    int64_t m_labelEvery = 1;
    std::array<Longer, 3> m_longer{};  // the first that fits wins; numbered ticks first, 4 pixels otherwise
    int64_t m_numberDivisor = 0;       // the number is index × multiplier div this; 0: pixels, nearest(i × step / zoom)
    int64_t m_numberMultiplier = 1;
    int m_decimals = 0;
    Extended m_pixelZoom = 0;
};

// The first index in [lo, hi + 1] at which `reached` holds, for a `reached` that
// is false and then true along [lo, hi] (hi + 1 when it never holds). Looks first
// at `guess`, then widens the bracket step by doubling steps, so a good guess
// costs two or three calls.
template <typename Reached>
[[nodiscard]] int64_t firstReached(int64_t lo, int64_t hi, int64_t guess, Reached reached) {
    if (lo > hi) return lo;
    int64_t bad = lo - 1;   // reached is false here, or before the range
    int64_t good = hi + 1;  // reached is true here, or past the range
    guess = guess < lo ? lo : guess > hi ? hi + 1 : guess;
    if (guess <= hi && !reached(guess)) {
        bad = guess;
        for (int64_t step = 1; good - bad > 1; step = step > hi ? step : step * 2) {
            const int64_t t = bad + step < good ? bad + step : good - 1;
            if (reached(t)) {
                good = t;
                break;
            }
            bad = t;
        }
    } else {
        good = guess;
        for (int64_t step = 1; good - bad > 1; step = step > hi ? step : step * 2) {
            const int64_t t = good - step > bad ? good - step : bad + 1;
            if (!reached(t)) {
                bad = t;
                break;
            }
            good = t;
        }
    }
    while (good - bad > 1) {
        const int64_t mid = bad + (good - bad) / 2;
        (reached(mid) ? good : bad) = mid;
    }
    return good;
}

// An index near x / step, for a guess: clamped to [0, 2^62], 0 for what is not a number.
[[nodiscard]] int64_t indexNear(Extended x, Extended step);

}  // namespace zentrel
