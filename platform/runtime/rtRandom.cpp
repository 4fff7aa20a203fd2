/*
 * Advances one process-wide 24-bit seed and divides it by 2^24 to get the number returned.
 */
#include "rtRandom.h"

#include "rtClock.h"

#include <bit>
#include <cstdint>

namespace rt {

namespace {
constexpr std::uint32_t Mask = 0xFFFFFF;
std::uint32_t seed = 0x50000;

float current() { return static_cast<float>(seed) / 16777216.0f; }
void step() { seed = (seed * 0x43FD43FDu + 0xC39EC3u) & Mask; }
}  // namespace

float Rnd(float number)
{
    if (number < 0.0f) {
        const auto bits = std::bit_cast<std::uint32_t>(number);
        seed = (bits + (bits >> 24)) & Mask;
    }
    // A negative number has just set the seed and still takes a step; 0 takes none and so repeats
    // the last result.
    if (number != 0.0f)
        step();
    return current();
}

void Randomize()
{
    Randomize(Timer());
}

void Randomize(double value)
{
    const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32);
    const std::uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    // Only the middle 16 bits are replaced. The low byte stays, so the new sequence also depends
    // on where the old one stood.
    seed = (seed & 0xFF0000FFu) | (mixed & 0xFFFF00u);
}

}  // namespace rt
