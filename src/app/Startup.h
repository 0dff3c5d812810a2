#pragma once

// The program's start-up and event loop; returns the process's exit code.
int harvoltMain(int argc, char *argv[]);
