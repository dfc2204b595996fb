#pragma once

#include "shell/ChildWindow.h"

// Stands in for the help pages and the about window: the right caption and
// the right way back, nothing inside yet.
class InfoPlaceholder : public ChildWindow {
    Q_OBJECT
public:
    InfoPlaceholder(Form form, Windows &windows);
};
