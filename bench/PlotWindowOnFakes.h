#pragma once

// A plot window on its own: its files in a folder of its own,
// the registry and the desktop faked, no frame around it. The window
// benchmarks start from it.

#include "platform/core/DiskFileChannel.h"
#include "platform/core/Platform.h"
#include "plot/frmPlot2.h"
#include "tests/SystemFakes.h"
#include "windows/ChildWindow.h"

#include <QTemporaryDir>

struct PlotWindowOnFakes {
    struct NoWindows : Windows {
        void open(Form) override {}
        void close(Form) override {}
    };

    QTemporaryDir dir;
    DiskFileChannel files;
    FakeRegistry registry;
    FakeDesktop desktop;
    Platform platform{AppDirectory(dir.path()), files, registry, desktop};
    NoWindows windows;
    frmPlot2 window{platform, windows};
};
