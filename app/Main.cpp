// The process entry: the game takes no command line.
#include "app/Startup.h"

int main() { return RunGame(); }
