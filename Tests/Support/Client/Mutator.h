#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Feeds `entryPoint` the samples, then `rounds` damaged copies of them. The same seed gives the same inputs.
void RunMutations(const std::vector<std::string>& samples, int rounds,
                  const std::function<void(std::string_view)>& entryPoint, std::uint32_t seed = 1);
