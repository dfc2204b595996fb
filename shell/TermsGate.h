#pragma once

#include <QString>

class FileChannel;

// The terms-of-use gate, on the files agree.dat and license.txt.

// The terms must be shown while agree.dat's first field reads "no" (case
// matters), and also while agree.dat is missing or its first field is empty:
// the gate fails closed.
bool termsMustBeShown(FileChannel &files, const QString &agreePath);

// The whole terms text, each line followed by CR LF.
QString readTermsText(FileChannel &files, const QString &licensePath);

// Rewrites agree.dat as the single line "yes", in one step: an interrupted
// write leaves the old file as it was.
void recordAcceptance(FileChannel &files, const QString &agreePath);
