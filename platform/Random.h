#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// The program's one random generator: uniform reals in [0, 1).
class Random {
  public:
    void seed(std::uint64_t value) { engine_.seed(value); }
    // Seeds from the time of day, seconds since midnight with their fraction.
    void seedFromTimeOfDay(double secondsSinceMidnight);

    double next();

    // A uniform integer 1..n: n*r + 0.5 rounded to the nearest integer, halves
    // to even, kept within 1..n (for r = 0 the formula alone would give 0).
    int uniformInt(int n);
    static int uniformIntFrom(double r, int n);

    // Values handed out before the generator's own (tests).
    void queueValues(const std::vector<double>& values);
    std::size_t queuedValues() const { return queued_.size(); }
    std::uint64_t draws() const { return draws_; }

  private:
    std::mt19937_64 engine_{0x7E7E1u};
    std::deque<double> queued_;
    std::uint64_t draws_ = 0;
};
