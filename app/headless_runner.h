#pragma once
// The headless replay runner: the app from its first scene on a virtual clock, a script of swipes,
// waits and taps, and one JSON report on stdout.
#include <iosfwd>

#include "app/options.h"

namespace app {

// Exit status: 0 when the script ran, 2 when the script or a control in it is wrong (a step that
// cannot be played still prints the report, with "error" saying why), 1 when the game never
// reached a playable stage.
int run_headless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
