#include "shell/CommandLine.h"

#include "platform/core/VersionLine.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace {

constexpr const char *kUsage = "Usage: kurvex [--help | --version]\n"
                               "Draws the graphs of six families of plane curves on a coordinate grid.\n"
                               "Start it without arguments, from the desktop or a terminal with a display.\n"
                               "\n"
                               "  --help     print this help and exit\n"
                               "  --version  print the version and exit\n";

std::string_view environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Whether the toolkit would look for a display that is not there. Any other
// platform it is told to use (offscreen, say) needs none.
bool displayMissing()
{
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    const bool needsDisplay = platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return needsDisplay && environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty();
}

// Whether the toolkit would use the X display named by DISPLAY, and it cannot
// be reached: the toolkit would abort, advising to reinstall the program.
// A Wayland display is left to the toolkit, which falls back on X itself.
bool xDisplayUnreachable()
{
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    if (!(platform == "xcb" || (platform.empty() && environment("WAYLAND_DISPLAY").empty())))
        return false;
    xcb_connection_t *const connection = xcb_connect(nullptr, nullptr);
    const bool unreachable = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return unreachable;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("Kurvex %s\n", qPrintable(versionLine()));
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc > 1) {
        // The first argument that has no place here: after --help or
        // --version, anything at all.
        const bool answerFirst = std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--version";
        std::fprintf(stderr, "kurvex: unexpected argument '%s' (try 'kurvex --help')\n", argv[answerFirst ? 2 : 1]);
        return 2;
    }
    if (displayMissing()) {
        std::fputs("kurvex: no display to show its windows on (DISPLAY and WAYLAND_DISPLAY are not set): start it "
                   "in a desktop session, or on a virtual display with 'xvfb-run kurvex'\n",
                   stderr);
        return 1;
    }
    if (xDisplayUnreachable()) {
        std::fprintf(stderr, "kurvex: cannot connect to display %s\n", environment("DISPLAY").data());
        return 1;
    }
    return std::nullopt;
}
