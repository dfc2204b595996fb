#pragma once

// Whether something on the desktop maximizes a top-level window on request.
// On X11 that is a window manager, found by the mark the extended window
// manager hints leave on the root window; other platforms maximize windows
// themselves.
bool windowManagerMaximizes();
