#include "app/Encoders_Unit.h"

// Placeholder until the listing lands.
TEncoders_Frm::TEncoders_Frm(QWidget *parent) : QDialog(parent) {}

EncodersListing::EncodersListing(QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_dialogParent(dialogParent) {}

void EncodersListing::PrintEncodersClick() {}
