#include "tests/support/window_fixture.h"

#include "tests/support/change_depth.h"

#include <QApplication>
#include <QClipboard>

namespace testing {

std::unique_ptr<app::ColorWindow> OpenWindow() {
    ChangeDepth::install();
    auto window = std::make_unique<app::ColorWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("window did not become active");
    }
    return window;
}

void WindowTest::init() {
    window_ = OpenWindow();
    prepare();
}

void WindowTest::cleanup() {
    window_.reset();
}

std::int32_t BackColorOf(const QWidget* w) {
    return form::ToColorValue(w->palette().color(w->backgroundRole()));
}

std::int32_t TextColorOf(const QWidget* w) {
    return form::ToColorValue(w->palette().color(QPalette::Text));
}

QString Caption(const QString& rgbLine, const QString& decLine) {
    return rgbLine + QStringLiteral("\r\n") + decLine;
}

QString Rgb(int r, int g, int b) {
    return QStringLiteral("RGB ( %1, %2, %3 )").arg(r).arg(g).arg(b);
}

QString Dec(int value) {
    return QStringLiteral("DEC ( %1 )").arg(value);
}

void ClickOption(form::OptionButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

void SetSliders(const form::Form& f, int r, int g, int b) {
    QVERIFY(f.sldR->writeValue(r));
    QVERIFY(f.sldG->writeValue(g));
    QVERIFY(f.sldB->writeValue(b));
}

std::int32_t SliderColorOf(const form::Form& f) {
    return color::ColorValue(f.sldR->channelValue(), f.sldG->channelValue(),
                             f.sldB->channelValue());
}

bool PasteOver(form::TextField* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    if (!field->hasFocus()) {
        return false;
    }
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    return true;
}

QString ChannelTexts(const form::Form& f) {
    return QStringList{f.txtR->text(),  f.txtG->text(),  f.txtB->text(),
                       f.txtRH->text(), f.txtGH->text(), f.txtBH->text()}
        .join(u'|');
}

} // namespace testing
