#pragma once

#include <QString>

// What the program asks of the desktop it runs on: opening an address with
// its default handler, starting a program, testing for a file, and showing a
// message box.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a web address or document with the desktop's default handler.
    // Whether that works is not reported.
    virtual void openDocument(const QString &text) = 0;

    // Starts the program the path names, with no arguments and no shell in
    // between, in a normal window. False when it could not be started.
    virtual bool startProgram(const QString &path) = 0;

    virtual bool fileExists(const QString &path) const = 0;

    // A message box with an OK button; returns once it is dismissed.
    virtual void showMessage(const QString &title, const QString &text) = 0;
};
