#include "shell/Program.h"

int main(int argc, char *argv[])
{
    return runKurvex(argc, argv);
}
