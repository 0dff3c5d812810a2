#pragma once

#include <QByteArray>
#include <QString>

// The strict reading of a presets file, for whoever must not act on what the tolerant reader
// makes of a damaged one (the command line runs the commands it finds): what is wrong and where.
// The file passes only when the tolerant reader takes from it every preset's title and command
// as written, and no half preset.
namespace PresetsFileCheck {

enum class Fault {
    None,
    Empty,      // no bytes, or only blanks
    NotXml,     // not well-formed XML: where the XML reader stopped, and its words
    NotPresets, // something else than <Presets> begins the file: `found`
    Unexpected, // inside <Presets>, `found` where only presets, their fields and the fields' text go
    FieldTwice, // `preset` has a second field `name`
    NoPresets,  // <Presets> holds no preset (at <Presets>)
    NoTitle,    // `preset` has no title, or only blanks (at its <Preset>)
    NoCommand,  // the same for its command
    CutOff,     // the file ends before </Presets>, inside `preset` (0: between presets)
    Misread,    // the program's reader would take `preset`'s title or command otherwise than written
};

// What the file holds where a fault is.
enum class Found { Nothing, Element, Text, Cdata, Comment, Declaration, DocumentType, ProcessingInstruction };

struct Result
{
    Fault fault = Fault::None;
    // Where the fault is, counted from 1: where what is wrong begins; for NotXml and CutOff where
    // the reading stopped. 0 for Empty.
    qint64 line = 0;
    qint64 column = 0;
    int preset = 0;  // the preset concerned, counted from 1; 0: none
    int presets = 0; // the complete presets before the fault; all of them without one
    Found found = Found::Nothing;
    QString name;     // the element found, the target of an instruction found, the field given twice
    QString field;    // the field `found` is in; empty outside a field
    QString xmlError; // NotXml: the XML reader's own words

    bool ok() const { return fault == Fault::None; }
};

// Checks a whole file's bytes.
Result Check(const QByteArray &bytes);

} // namespace PresetsFileCheck
