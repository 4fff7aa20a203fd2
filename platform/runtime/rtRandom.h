#pragma once

// The original's pseudo-random generator: a 24-bit linear congruential sequence that
// starts from the same seed in every run until Randomize reseeds it.
namespace rt {

// Above 0 (or omitted): the next number of the sequence, from 0 up to but not including 1.
// 0: the number given last. Below 0: the same number every time for the same argument,
// which also restarts the sequence from there.
float Rnd(float number = 1.0f);

// Reseeds the sequence from `seed`, or from the clock's Timer.
void Randomize();
void Randomize(double seed);

}  // namespace rt
