#pragma once

// The application's names and version, as the desktop sees them; needs the application object.
void setApplicationIdentity();

// The program's start-up and event loop; returns the process's exit code.
int harvoltMain(int argc, char *argv[]);
