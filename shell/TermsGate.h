#pragma once

#include <QString>

class FileChannel;

// The text box lays out every line it holds when it shows, empty ones too, so
// this many are all it can show at once (see bench/bench_termstext.cpp).
constexpr qsizetype kMostTermsLines = 20000;

// The terms-of-use gate, on the files agree.dat and license.txt.

// The terms must be shown while agree.dat's first field reads "no" (case
// matters), and also while agree.dat is missing or its first field is empty:
// the gate fails closed. Only the start of the file is read, so a file of any
// size is decided at once; a first field that does not end there is no
// answer, and the terms are shown.
bool termsMustBeShown(FileChannel &files, const QString &agreePath);

// The whole terms text, each line followed by CR LF. A text of more lines
// than the window can show at once is refused as too large.
QString readTermsText(FileChannel &files, const QString &licensePath);

// The terms text as the text box shows it: the same text, but a NUL shows as
// a blank (a screen reader is told the text only up to a NUL), and a line
// far longer than the box is wide is broken into pieces, after a blank where
// there is one (the box lays out one long line in a time that grows with the
// square of its length).
QString termsAsShown(const QString &terms);

// Rewrites agree.dat as the single line "yes", in one step: an interrupted
// write leaves the old file as it was.
void recordAcceptance(FileChannel &files, const QString &agreePath);
