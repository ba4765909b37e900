#include "Support/Client/Mutator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

void Damage(std::string& input, std::string_view donor, std::mt19937& random) {
    // Bytes that mean something to one of the formats: tags, extreme lengths and JSON punctuation.
    constexpr char kTelling[] = "\x00\x01\x11\x16\x21\x30\x32\x35\x40\x50\x52\x60\x62\x7F\x80\xFF[]{}\",:\\-e.9";
    const std::size_t position = random() % (input.size() + 1);
    const std::size_t length = 1 + random() % 16;
    const char telling = kTelling[random() % (sizeof kTelling - 1)];

    switch (random() % 6) {
        case 0: input.replace(position, 1, 1, static_cast<char>(random())); break;
        case 1: input.replace(position, 1, 1, telling); break;
        case 2: input.insert(position, length, telling); break;
        case 3: input.erase(position, length); break;
        case 4: input.insert(position, donor.substr(random() % (donor.size() + 1), length)); break;
        case 5: input.resize(position); break;
    }
}

}  // namespace

void RunMutations(const std::vector<std::string>& samples, int rounds,
                  const std::function<void(std::string_view)>& entryPoint, std::uint32_t seed) {
    for (const std::string& sample : samples) entryPoint(sample);

    // A long run, as long as asked, in place of the few seconds of the test.
    const char* budget = std::getenv("TALVORN_FUZZ_SECONDS");
    const double seconds = budget ? std::atof(budget) : 0;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto goOn = [&](long round) { return seconds > 0 ? Clock::now() < deadline : round < rounds; };

    std::mt19937 random(seed);
    const auto anySample = [&]() -> const std::string& { return samples[random() % samples.size()]; };
    long round = 0;
    for (; goOn(round) && !::testing::Test::HasFailure(); ++round) {
        std::string input = anySample();
        for (int damages = 1 + random() % 3; damages > 0; --damages) Damage(input, anySample(), random);
        entryPoint(input);
    }
    if (seconds > 0) std::fprintf(stderr, "%ld mutated inputs in %g s\n", round, seconds);
}
