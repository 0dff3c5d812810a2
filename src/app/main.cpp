#include "app/Startup.h"

int main(int argc, char *argv[])
{
    return harvoltMain(argc, argv);
}
