#pragma once

// Tells the toolkit, once for the whole program and before any window is
// built, how assistive technology sees the program's own kinds of widgets:
// the plot and its red lines, the equation options with their group, links,
// help pages read in order, and the announcer's messages.
void installAccessibleInterfaces();
