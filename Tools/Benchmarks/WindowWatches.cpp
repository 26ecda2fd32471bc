/*
 * Gives each watch a full copy of the environment it was handed, with the thread setting replaced
 * by a single new entry at the end.
 */
#include "Tools/Benchmarks/WindowWatches.h"

#include <algorithm>

namespace {

constexpr std::string_view Setting = "LP_NUM_THREADS=";

bool isSetting(const std::string& variable) { return variable.starts_with(Setting); }

std::vector<std::string> environmentWith(const std::vector<std::string>& environment, std::string threads) {
    std::vector<std::string> variables;
    // Old entries go first, even an empty one: with two of the same name, a reader could take the
    // stale one.
    std::ranges::remove_copy_if(environment, std::back_inserter(variables), isSetting);
    variables.push_back(std::string(Setting) + threads);
    return variables;
}

}  // namespace

std::vector<WindowWatch> windowWatches(const std::vector<std::string>& environment, int mesasThreads,
                                       int hostsThreads) {
    // As in play.sh, an empty setting is none.
    const auto player = std::ranges::find_if(environment, isSetting);
    if (player != environment.end() && player->size() > Setting.size()) {
        // "LP_NUM_THREADS=3" leaves "3", the value after the equals sign.
        return {{"as set", environmentWith(environment, player->substr(Setting.size()))}};
    }
    return {{"Mesa's default", environmentWith(environment, std::to_string(mesasThreads))},
            {"the host's choice", environmentWith(environment, std::to_string(hostsThreads))}};
}
