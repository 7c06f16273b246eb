// The process entry: the game takes no command line.
#include "core/Startup.h"

int main() { return RunGame(); }
