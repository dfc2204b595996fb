/*
 * Lets the command line answer first; any exit code it gives, 0 included, ends the program before
 * runKurvex().
 */
#include "shell/CommandLine.h"
#include "shell/Program.h"

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv))
        return *exitCode;
    return runKurvex(argc, argv);
}
