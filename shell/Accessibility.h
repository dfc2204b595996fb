#pragma once

// Tells assistive technology about the program's own kinds of control (the
// plot picture, links, help pages and their formulas). The factories are the
// whole process's, so this runs once, at start-up, before any window exists.
void installAccessibility();
