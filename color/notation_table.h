// Every notation the program reads and writes, in one list. The command line's help, its error
// text and --convert --to, and the preview menu's "Copy as" are made from it; ReadColorText
// reads every one of them.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <QStringView>
#include <span>

namespace color {

struct Notation {
    QStringView name;       // as --convert --to takes it; empty for a notation that is only read
    QStringView form;       // how the help writes it: "rgb(r, g, b)"
    QStringView example;    // #1A2B3C written in it
    QString (*format)(Rgb); // nullptr when the program only reads it
    bool copyAs;            // an item of the preview menu's "Copy as"
};

std::span<const Notation> Notations();

// The notation --convert --to names (in any case), if it writes one.
const Notation* NotationNamed(QStringView name);

// "#RRGGBB (or #RGB, ...), RRGGBB, ... or a CSS color name": the forms, for help and errors.
QString NotationForms();

// "hex, bare, rgb, ...": the names --convert --to takes.
QString NotationNames();

} // namespace color
