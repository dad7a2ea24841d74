/*
 * Turns the command line into a LaunchOptions, or throws a UsageError that says what is wrong with
 * it. One pass reads the words in order, each option taking its value from the word after it.
 * Rules that join two options are checked once the pass is over. Nothing is carried out here, the
 * result only records what was asked for.
 */
#include "engine/core/LaunchOptions.h"

#include "engine/core/WallClock.h"

#include <charconv>
#include <limits>

namespace eng {
namespace {

template <class T>
T parseNumber(const std::string& flag, const std::string& text, T min, T max) {
    // from_chars accepts no leading space or plus sign, and reports a number too large for T as an
    // error.
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well: "12x" reads as 12 but stops at the x, so it is refused.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw UsageError{flag + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", got '" + text + "'"};
    return value;
}

} // namespace

// An option given twice keeps its last value, since each one simply overwrites the field.
LaunchOptions CommandLine::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the word itself, so messages still name the option after value() has
        // moved i on.
        const std::string& flag = args[i];
        auto value = [&]() -> std::string {
            // A following word that starts with "--" counts as a missing value: "--scene
            // --headless" is an error, not a scene called "--headless". A single dash passes, so
            // "--frames -5" gets as far as the range check.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) throw UsageError{flag + " needs a value"};
            return args[++i];
        };
        // Parsing goes on after this, so a bad option later in the line still throws.
        if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--headless") o.headless = true;
        else if (flag == "--frames") o.frames = parseNumber<int>(flag, value(), 0, std::numeric_limits<int>::max());
        else if (flag == "--scene") o.scene = value();
        else if (flag == "--lang") o.language = value();
        else if (flag == "--profile") {
            o.profile = value();
            // An empty folder name would quietly mean the player's own profile.
            if (o.profile.empty()) throw UsageError{"--profile needs a folder, got an empty name"};
        }
        else if (flag == "--script") o.script = value();
        else if (flag == "--trace") o.trace = value();
        else if (flag == "--screenshot") o.screenshot = value();
        else if (flag == "--clock") {
            // The text is kept as typed; parsing it here only checks it, so that a bad time fails
            // before the run starts.
            o.clock = value();
            if (!WallClock::parseIso(o.clock))
                throw UsageError{"--clock needs a local time like 2026-12-22T18:30:00, got '" + o.clock + "'"};
        } else if (flag == "--seed")
            o.seed = parseNumber<std::uint32_t>(flag, value(), 0, std::numeric_limits<std::uint32_t>::max());
        else if (flag == "--analytics-report") o.analyticsReport = true;
        else if (flag == "--frame-stats") o.frameStats = true;
        else if (flag == "--tool") {
            // All the words after the tool name go to the tool unread, even those that look like
            // options. Options for the game itself must therefore stand before --tool.
            o.tool.assign(args.begin() + static_cast<long>(i) + 1, args.end());
            if (o.tool.empty()) throw UsageError{"--tool needs a tool name"};
            break;
        } else
            throw UsageError{"unknown option '" + flag + "' (try --help)"};
    }
    // Checked after the loop so that --script and --headless may come in either order.
    if (!o.script.empty() && !o.headless) throw UsageError{"--script runs headless only: add --headless"};
    return o;
}

// This text is written by hand apart from the options in parse, so a new option has to be added in
// both places.
std::string CommandLine::help(const std::string& program) {
    return "Usage: " + program + R"( [options]

  --help                 show this help
  --scene NAME           start in this scene (by its name in the scene list)
  --lang CODE            play in this language (en, es, pt, fr, de, it, nl, ru, pl, tr, ar, zh, ja)
  --profile DIR          keep the saved game, settings and logs in DIR
  --headless             run without a window, with a fixed frame time of 1/60 s
  --frames N             stop after N frames
  --script FILE          run an automation script (with --headless); see docs/automation.md
  --trace FILE           write a JSON-lines trace of the run
  --screenshot FILE      save the last frame as a PNG
  --clock ISO-TIME       set the local clock, e.g. 2026-12-22T18:30:00
  --seed N               seed the random numbers
  --analytics-report     print how often each level was started, completed, failed...
  --frame-stats          print at the end what the frames cost (CPU per frame, peak memory)
  --tool NAME ARGS...    run an authoring tool

Environment:
  GAME_CONTENT_DIR       read the scenes, templates, texts and settings from this folder
                         in place of the built-in content folder

In the window the mouse is the finger; press F1 for the keys that stand in for the phone.
)";
}

} // namespace eng
