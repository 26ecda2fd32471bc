// Plays recorded touches through the real rules, without a window. The progress store is given no
// file, so the player's own is neither read nor written. As checks rely on, the exit status says whether
// the run was won.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Tools/Replay/BossReplay.h"
#include "Tools/Replay/StageFile.h"
#include "Tools/Replay/StageReplay.h"

namespace {

constexpr char Usage[] =
    "usage: replay --stage FILE [--width UNITS] [--touches FILE] [--trace]\n"
    "       replay --boss 1|2|3 [--seed S] [--width UNITS] [--touches FILE] [--trace]\n"
    "\n"
    "Plays a stage or a boss battle with the touches in FILE, lines of \"TICK down\" or \"TICK up\" (none\n"
    "when it is not named), and prints how the run ends: cleared, door, won, killed or timeout.\n"
    "  --width   of the window, 568 when not given\n"
    "  --seed    of the third boss's lanes, 1 when not given\n"
    "  --trace   before the ending, a line for every tick of play: the tick, the hero's x, the hero's y\n"
    "\n"
    "Exit status: 0 when the run is won (cleared, door, won), 1 when it is lost (killed, timeout),\n"
    "2 for a usage fault, a file that cannot be read or output that cannot be written.\n";

enum ExitStatus { Success = 0, Lost = 1, Fault = 2 };

// Exactly one of stageFile and bossId is set once parseOptions succeeds without --help.
struct Options {
    std::optional<std::string> stageFile;
    std::optional<int> bossId;
    std::uint32_t seed = 1;  // for the third boss's lanes
    std::optional<std::string> touchesFile;
    float width = 568;
    bool isTraced = false;
    bool isHelpAsked = false;
};

template <class Number>
bool parseNumber(std::string_view text, Number& number) {
    // The whole text has to be the number: "12x" stops at the x and is refused, and so is an empty
    // text.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

// False stands for an unknown name as well as for a bad value, so the caller has one message for
// both.
bool setOption(Options& options, std::string_view name, const char* value) {
    // The finite check is needed because from_chars also reads "inf" and "nan" as floats.
    if (name == "--width")
        return parseNumber(value, options.width) && std::isfinite(options.width) && options.width > 0;
    if (name == "--seed") return parseNumber(value, options.seed);
    if (name == "--boss") {
        // The id is stored before it is checked; that does no harm, as parseOptions drops all the
        // options on a failure.
        int& id = options.bossId.emplace();
        return parseNumber(value, id) && id >= BossId::Jacof && id <= BossId::Frappi;
    }
    if (name == "--stage") {
        options.stageFile = value;
    } else if (name == "--touches") {
        options.touchesFile = value;
    } else {
        return false;
    }
    return true;
}

std::optional<Options> parseOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string_view name = arguments[i];
        if (name == "--help") {
            // Help ends the parsing at once, so what follows it is not looked at and neither a
            // stage nor a boss is needed.
            options.isHelpAsked = true;
            return options;
        }
        // This flag takes no value. Any other name moves i on to its value, and the count is
        // tested first so that a name at the very end is refused before a value is used.
        if (name == "--trace") {
            options.isTraced = true;
        } else if (++i == count || !setOption(options, name, arguments[i])) {
            // The view covers a whole argument, so its data ends in a NUL as %s needs.
            LOG_ERROR("%s is unknown, or lacks a usable value", name.data());
            return std::nullopt;
        }
    }
    // The two differ only when one is given without the other; both or neither is a usage fault.
    if (options.stageFile.has_value() != options.bossId.has_value()) return options;
    LOG_ERROR("name either a stage or a boss");
    return std::nullopt;
}

std::unique_ptr<Replay> makeReplay(const Options& options) {
    // Window width and random seed are global state, set before the run is built because its
    // constructor already initialises the objects.
    engine::device.windowSize.width = options.width;
    engine::Random::seed(options.seed);
    if (options.bossId) return std::make_unique<BossReplay>(*options.bossId);
    auto stage = readStageFile(*options.stageFile);
    return stage ? std::make_unique<StageReplay>(std::move(*stage)) : nullptr;
}

void printTick(int tick, const PlayerData& hero) {
    std::printf("%d %.3f %.3f\n", tick, hero.positionX, hero.positionY);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return Fault;
    }
    if (options->isHelpAsked) {
        std::fputs(Usage, stdout);
        // Output is buffered, so a failed write may show only at the flush.
        return std::fflush(stdout) == 0 ? Success : Fault;
    }
    // Without a file this holds an empty list, which is a run with no touches; an empty optional
    // means that the file could not be used.
    const auto touches = options->touchesFile ? readTouches(*options->touchesFile) : Touches();
    const auto replay = makeReplay(*options);
    // Both inputs are read before either is checked, so one call can report faults in both.
    if (!touches || !replay) return Fault;

    // A null function pointer makes an empty observer, which playTick skips.
    std::puts(Replay::nameOf(replay->play(*touches, options->isTraced ? printTick : nullptr)));
    // Checked before the result, so a run that was won still gives 2 when its output is lost.
    if (std::fflush(stdout) != 0) return Fault;
    return replay->hasWon() ? Success : Lost;
}
