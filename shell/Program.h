#pragma once

class QObject;

// Runs Kurvex as the desktop starts it and returns its exit code. An event
// filter, when given, watches the whole application from before the first
// window opens (the start-up benchmark uses one to stop at the first paint).
int runKurvex(int argc, char *argv[], QObject *applicationFilter = nullptr);
