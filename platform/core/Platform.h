#pragma once

#include "platform/core/AppDirectory.h"
#include "platform/core/Desktop.h"
#include "platform/core/FileChannel.h"
#include "platform/core/Registry.h"

// What the windows need from the system around them. Production code fills it
// with the real pieces; tests put their own in.
struct Platform {
    AppDirectory appDirectory;
    FileChannel &files;
    Registry &registry;
    Desktop &desktop;
};
