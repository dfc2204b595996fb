#pragma once

#include "platform/AppDirectory.h"
#include "platform/Desktop.h"
#include "platform/FileChannel.h"
#include "platform/Registry.h"

// What the windows need from the system around them. Production code fills it
// with the real pieces; tests put their own in.
struct Platform {
    AppDirectory appDirectory;
    FileChannel &files;
    Registry &registry;
    Desktop &desktop;
};
