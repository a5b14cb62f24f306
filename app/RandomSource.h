#pragma once

// The mascot's random numbers, behind an interface so tests can script the
// draws.

#include <cstdint>
#include <memory>

namespace keyloom {

class TRandomSource {
  public:
    virtual ~TRandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // A uniform integer from 0 to n - 1.
    virtual int Next(int n) = 0;
};

std::unique_ptr<TRandomSource> MakeRandomSource();

// The low 32 bits of the high-resolution clock.
std::uint32_t ClockSeed();

}  // namespace keyloom
