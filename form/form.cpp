#include "form/form.h"

#include <QtGlobal>

namespace form {
namespace {

template <typename T> void Bind(QWidget* window, T*& slot, const char* name) {
    slot = window->findChild<T*>(QString::fromLatin1(name));
    if (slot == nullptr) {
        qFatal("control %s is missing from the window", name);
    }
}

} // namespace

Form Form::bind(QWidget* window) {
    Form f;
    f.frmRGB = window;
#define RGB_BIND(control) Bind(window, f.control, #control)
    RGB_BIND(txtDecimal);
    RGB_BIND(fraGry);
    RGB_BIND(shpGry);
    RGB_BIND(fraWht);
    RGB_BIND(shpWht);
    RGB_BIND(fraBlk);
    RGB_BIND(shpBlk);
    RGB_BIND(optBG);
    RGB_BIND(optFG);
    RGB_BIND(txtBH);
    RGB_BIND(txtGH);
    RGB_BIND(txtRH);
    RGB_BIND(cmdQuit);
    RGB_BIND(txtB);
    RGB_BIND(txtG);
    RGB_BIND(txtR);
    RGB_BIND(sldR);
    RGB_BIND(sldG);
    RGB_BIND(sldB);
    RGB_BIND(Label12);
    RGB_BIND(Line1);
    RGB_BIND(Label9);
    RGB_BIND(Label10);
    RGB_BIND(Label11);
    RGB_BIND(lblText);
    RGB_BIND(lblBG);
    RGB_BIND(lblFG);
    RGB_BIND(shpFG);
    RGB_BIND(shpBG);
    RGB_BIND(Label8);
    RGB_BIND(Label7);
    RGB_BIND(Label6);
    RGB_BIND(Label5);
    RGB_BIND(Label4);
    RGB_BIND(Label3);
    RGB_BIND(Label2);
    RGB_BIND(Label1);
#undef RGB_BIND
    return f;
}

} // namespace form
