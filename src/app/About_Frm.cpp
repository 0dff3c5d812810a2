#include "app/About_Frm.h"

// Placeholder until the window lands.
TAbout::TAbout(QWidget *parent) : QDialog(parent) {}
