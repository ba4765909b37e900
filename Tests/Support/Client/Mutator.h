#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Feeds `entryPoint` the samples, then `rounds` damaged copies of them, stopping at the first failure. The same seed
/// gives the same inputs. With TALVORN_FUZZ_SECONDS set it goes on for that long instead, and says how many it tried.
void RunMutations(const std::vector<std::string>& samples, int rounds,
                  const std::function<void(std::string_view)>& entryPoint, std::uint32_t seed = 1);
