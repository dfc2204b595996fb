#pragma once

#include "windows/ChildWindow.h"

// The frame's resting state: the program's name, logo and version.
class frmWelcome : public ChildWindow {
    Q_OBJECT
public:
    frmWelcome();
};
