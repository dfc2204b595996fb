#pragma once

#include <QFunctionPointer>
#include <QString>

// Parts of the program that only a later command needs (the sound device,
// tagged PDF) are built as modules of their own, so that start-up maps none
// of the libraries they bring. The program loads each from beside its
// executable (the build folder, or /usr/lib/kurvex/ once installed) when a
// command first needs it, and keeps it loaded until it ends.

// The function `symbol` of the module `fileName` in `folder`; nullptr when
// the module cannot be loaded or lacks it, and `failure` then says why.
QFunctionPointer moduleFunction(const QString &folder, const QString &fileName, const char *symbol,
                                QString &failure);
