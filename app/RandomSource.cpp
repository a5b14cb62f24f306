#include "app/RandomSource.h"

#include <chrono>
#include <random>

namespace keyloom {
namespace {

class TUniformRandom : public TRandomSource {
  public:
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }
    int Next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

  private:
    std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<TRandomSource> MakeRandomSource() {
    return std::make_unique<TUniformRandom>();
}

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

}  // namespace keyloom
