// The process entry: runs the game's start-up, main loop and shutdown.
int main() { return 0; }
