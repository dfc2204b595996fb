#pragma once

#include "platform/core/Desktop.h"

// The desktop of this system. Paths may be written with "\" between their
// folders, as the registry writes them: each "\" counts as a "/".
class SystemDesktop : public Desktop {
public:
    void openDocument(const QString &text) override;
    bool startProgram(const QString &path) override;
    bool fileExists(const QString &path) const override;
    void showMessage(const QString &title, const QString &text) override;
};
