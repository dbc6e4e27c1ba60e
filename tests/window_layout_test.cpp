// The built window against the window's published layout: every control's kind, container,
// place and size in twips, tab index, colors, fonts and tooltips.
#include "form/channel_slider.h"
#include "form/slider_style.h"
#include "form/window_builder.h"
#include "form/window_icon.h"
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

using namespace app;
using namespace form;
using color::ColorValue;
using testing::BackColorOf;
using testing::TextColorOf;

class WindowLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ColorWindow> window_;

private slots:
    void initTestCase() { window_ = testing::OpenWindow(); }
    void cleanupTestCase() { window_.reset(); }

    void controlPlaces_data();
    void controlPlaces();
    void frameOfTheWindow();
    void textFieldLooks_data();
    void textFieldLooks();
    void labelLooks_data();
    void labelLooks();
    void shapesAndLine();
    void otherControls();
    void quitFace_data();
    void quitFace();
    void focusMarkFromTheStart();
    void drawingOrder();
};

void WindowLayoutTest::controlPlaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<int>("tabIndex"); // -1: none

    auto row = [](const char* name, const char* kind, const char* parent, double l, double t,
                  double w, double h, int tab) {
        QTest::newRow(name) << kind << parent << QRectF(l, t, w, h) << tab;
    };
    row("txtDecimal", "text", "frmRGB", 1200, 2280, 1695, 285, 29);
    row("fraGry", "frame", "frmRGB", 4905, 4680, 375, 375, 28);
    row("shpGry", "shape", "fraGry", 87.5, 87.5, 200, 200, -1);
    row("fraWht", "frame", "frmRGB", 8820, 4700, 375, 375, 26);
    row("shpWht", "shape", "fraWht", 87.5, 87.5, 200, 200, -1);
    row("fraBlk", "frame", "frmRGB", 990, 4700, 375, 375, 25);
    row("shpBlk", "shape", "fraBlk", 87.5, 87.5, 200, 200, -1);
    row("optBG", "option", "frmRGB", 7320, 1680, 2400, 360, 2);
    row("optFG", "option", "frmRGB", 7320, 600, 2400, 360, 1);
    row("txtBH", "text", "frmRGB", 2160, 1680, 735, 420, 11);
    row("txtGH", "text", "frmRGB", 2160, 1260, 735, 420, 10);
    row("txtRH", "text", "frmRGB", 2160, 840, 735, 420, 9);
    row("cmdQuit", "button", "frmRGB", 3480, 5280, 3255, 375, 0);
    row("txtB", "text", "frmRGB", 1200, 1680, 735, 420, 8);
    row("txtG", "text", "frmRGB", 1200, 1260, 735, 420, 7);
    row("txtR", "text", "frmRGB", 1200, 840, 735, 420, 6);
    row("sldR", "slider", "frmRGB", 990, 3000, 8205, 480, 3);
    row("sldG", "slider", "frmRGB", 990, 3600, 8205, 480, 4);
    row("sldB", "slider", "frmRGB", 990, 4200, 8205, 480, 5);
    row("Label12", "label", "frmRGB", 405, 2325, 690, 195, 30);
    row("Line1", "line", "frmRGB", 2040, 480, 0, 1605, -1);
    row("Label9", "label", "frmRGB", 9300, 3690, 765, 300, 24);
    row("Label10", "label", "frmRGB", 9300, 4290, 765, 300, 23);
    row("Label11", "label", "frmRGB", 9300, 3090, 765, 300, 22);
    row("lblText", "label", "frmRGB", 3518, 600, 3135, 255, 27);
    row("lblBG", "label", "frmRGB", 7605, 2040, 1995, 480, 21);
    row("lblFG", "label", "frmRGB", 7605, 960, 1995, 480, 20);
    row("shpFG", "shape", "frmRGB", 4050, 1080, 2070, 1275, -1);
    row("shpBG", "shape", "frmRGB", 3285, 360, 3600, 2295, -1);
    row("Label8", "label", "frmRGB", 1350, 480, 435, 240, 19);
    row("Label7", "label", "frmRGB", 2310, 480, 420, 240, 18);
    row("Label6", "label", "frmRGB", 750, 900, 210, 300, 17);
    row("Label5", "label", "frmRGB", 765, 1740, 195, 300, 16);
    row("Label4", "label", "frmRGB", 750, 1320, 225, 300, 15);
    row("Label3", "label", "frmRGB", 120, 3690, 765, 300, 14);
    row("Label2", "label", "frmRGB", 120, 4290, 765, 300, 13);
    row("Label1", "label", "frmRGB", 120, 3090, 765, 300, 12);
}

void WindowLayoutTest::controlPlaces() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRectF, twips);
    QFETCH(int, tabIndex);
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    QWidget* w = window_->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);

    const QHash<QString, bool> isKind{
        {"text", qobject_cast<TextField*>(w) != nullptr},
        {"frame", qobject_cast<FrameControl*>(w) != nullptr},
        {"shape", qobject_cast<ShapeControl*>(w) != nullptr},
        {"option", qobject_cast<OptionButton*>(w) != nullptr},
        {"button", qobject_cast<QPushButton*>(w) != nullptr},
        {"slider", qobject_cast<ChannelSlider*>(w) != nullptr},
        {"label", qobject_cast<CaptionLabel*>(w) != nullptr},
        {"line", qobject_cast<LineControl*>(w) != nullptr},
    };
    QVERIFY2(isKind.value(kind), qPrintable(kind));

    const ControlDescription* control = FindControlDescription(name.toLatin1().constData());
    QVERIFY(control);
    QCOMPARE(control->tabIndex.value_or(-1), tabIndex);

    if (auto* shape = qobject_cast<ShapeControl*>(w)) {
        // Shapes keep their twips unrounded; only drawing rounds them.
        QCOMPARE(shape->leftTwips(), twips.left());
        QCOMPARE(shape->topTwips(), twips.top());
        QCOMPARE(shape->widthTwips(), twips.width());
        QCOMPARE(shape->heightTwips(), twips.height());
        QCOMPARE(w->geometry(),
                 TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
        return;
    }
    if (kind == "line") {
        // A 2-pixel bar centred on x = 2040 twips (136 px), running from 32 to 139 px.
        QCOMPARE(w->geometry(), QRect(135, 32, 2, 107));
        return;
    }
    const QRect expected = TwipsRect(twips.left(), twips.top(), twips.width(), twips.height());
    QCOMPARE(w->pos(), expected.topLeft());
    if (control->autoSize) {
        QVERIFY(w->width() >= expected.width() && w->height() >= expected.height());
        QVERIFY(w->width() >= w->sizeHint().width()); // never clips its caption
    } else {
        QCOMPARE(w->size(), expected.size());
    }
    if (kind == "label" || kind == "frame") {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
}

void WindowLayoutTest::frameOfTheWindow() {
    QCOMPARE(window_->objectName(), QStringLiteral("frmRGB"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("RGB Color selection"));
    // 10170 x 5925 twips of inner area, and the user cannot change it.
    QCOMPARE(window_->size(), QSize(678, 395));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().value(0), QSize(32, 32));
    const QImage picture = WindowIconImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.colorCount(), 256);
    QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
             picture.convertToFormat(QImage::Format_RGB32));
}

void WindowLayoutTest::textFieldLooks_data() {
    QTest::addColumn<int>("back");
    QTest::addColumn<bool>("channelField");
    QTest::newRow("txtR") << ColorValue(255, 0, 0) << true;
    QTest::newRow("txtG") << ColorValue(0, 128, 0) << true;
    QTest::newRow("txtB") << ColorValue(0, 0, 255) << true;
    QTest::newRow("txtRH") << ColorValue(255, 0, 0) << true;
    QTest::newRow("txtGH") << ColorValue(0, 128, 0) << true;
    QTest::newRow("txtBH") << ColorValue(0, 0, 255) << true;
    QTest::newRow("txtDecimal") << ColorValue(255, 224, 192) << false;
}

void WindowLayoutTest::textFieldLooks() {
    QFETCH(int, back);
    QFETCH(bool, channelField);
    auto* field = window_->findChild<TextField*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(field);
    QCOMPARE(BackColorOf(field), back);
    // No field limits the length of its text.
    QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
    QVERIFY(!field->accessibleName().isEmpty());
    if (channelField) {
        QCOMPARE(TextColorOf(field), ColorValue(255, 255, 255));
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The first face of the chain this system has, asked for by name.
        QCOMPARE(field->font().family(), DescribedFontFamily());
        QVERIFY(QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"})
                    .contains(QFontInfo(field->font()).family()));
        QCOMPARE(field->font().pixelSize(), 16); // 12 points
        QVERIFY(field->font().bold());
    } else {
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(field->font(), window_->font());
    }
}

void WindowLayoutTest::labelLooks_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fore");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("tooltip");
    const QString up = " click to round up to nearest hex ";
    const QString down = " click to round down to nearest hex ";
    const int left = Qt::AlignLeft, right = Qt::AlignRight, center = Qt::AlignHCenter;
    // 8.25, 9.75 and 12 points are 11, 13 and 16 logical pixels.
    QTest::newRow("Label12") << "Decimal" << ColorValue(64, 0, 64) << right << 11 << true << "";
    QTest::newRow("Label9") << "Green" << ColorValue(0, 128, 0) << left << 16 << true << up;
    QTest::newRow("Label10") << "Blue" << ColorValue(0, 0, 192) << left << 16 << true << up;
    QTest::newRow("Label11") << "Red" << ColorValue(255, 0, 0) << left << 16 << true << up;
    QTest::newRow("lblText") << "This is what text will look like" << 0 << center << 13 << false
                             << "";
    QTest::newRow("Label8") << "Dec" << ColorValue(128, 0, 128) << left << 13 << true << "";
    QTest::newRow("Label7") << "Hex" << ColorValue(128, 0, 128) << left << 13 << true << "";
    QTest::newRow("Label6") << "R" << ColorValue(255, 0, 0) << left << 16 << true << "";
    QTest::newRow("Label5") << "B" << ColorValue(0, 0, 192) << left << 16 << true << "";
    QTest::newRow("Label4") << "G" << ColorValue(0, 128, 0) << left << 16 << true << "";
    QTest::newRow("Label3") << "Green" << ColorValue(0, 128, 0) << right << 16 << true << down;
    QTest::newRow("Label2") << "Blue" << ColorValue(0, 0, 192) << right << 16 << true << down;
    QTest::newRow("Label1") << "Red" << ColorValue(255, 0, 0) << right << 16 << true << down;
}

void WindowLayoutTest::labelLooks() {
    QFETCH(QString, caption);
    QFETCH(int, fore);
    QFETCH(int, align);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, tooltip);
    auto* label = window_->findChild<CaptionLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->foreColor(), fore);
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QVERIFY(!label->font().italic() && !label->font().underline() && !label->font().strikeOut());
    QCOMPARE(label->toolTip(), tooltip);
    // Transparent: the window shows through.
    QVERIFY(!label->autoFillBackground());
}

void WindowLayoutTest::shapesAndLine() {
    const Form& f = window_->form();
    QCOMPARE(f.shpGry->fillColor(), ColorValue(128, 128, 128));
    QCOMPARE(f.shpWht->fillColor(), ColorValue(255, 255, 255));
    QCOMPARE(f.shpBlk->fillColor(), 0);
    QCOMPARE(f.shpFG->fillColor(), 0);
    QCOMPARE(f.shpBG->fillColor(), ColorValue(255, 255, 255));
    // Swatches take no mouse input: a click on one is a click on its frame.
    for (QWidget* shape : {static_cast<QWidget*>(f.shpGry), static_cast<QWidget*>(f.shpWht),
                           static_cast<QWidget*>(f.shpBlk)}) {
        QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    const QImage image = window_->grab().toImage();
    // The line is drawn 2 pixels wide in (64, 0, 64).
    QCOMPARE(image.pixelColor(135, 80), QColor(64, 0, 64));
    QCOMPARE(image.pixelColor(136, 80), QColor(64, 0, 64));
    // Swatch centres: black, gray, white.
    const auto centre = [&](const QWidget* frame) {
        return image.pixelColor(frame->geometry().topLeft() + QPoint(12, 12));
    };
    QCOMPARE(centre(f.fraBlk), QColor(0, 0, 0));
    QCOMPARE(centre(f.fraGry), QColor(128, 128, 128));
    QCOMPARE(centre(f.fraWht), QColor(255, 255, 255));
}

void WindowLayoutTest::otherControls() {
    const Form& f = window_->form();
    QCOMPARE(f.optFG->text(), QStringLiteral("Foreground"));
    QCOMPARE(f.optBG->text(), QStringLiteral("Background"));
    for (OptionButton* option : {f.optFG, f.optBG}) {
        QCOMPARE(option->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QCOMPARE(option->font().pixelSize(), 16);
        QVERIFY(!option->font().bold());
    }
    QCOMPARE(f.cmdQuit->text(), QStringLiteral("&Q  u  i  t"));
    QCOMPARE(f.cmdQuit->font().pixelSize(), 13);
    QVERIFY(f.cmdQuit->font().bold());
    QVERIFY(!f.cmdQuit->isDefault() && !f.cmdQuit->autoDefault());
    QCOMPARE(f.fraBlk->toolTip(), QStringLiteral(" set to black "));
    QCOMPARE(f.fraGry->toolTip(), QStringLiteral(" set to gray "));
    QCOMPARE(f.fraWht->toolTip(), QStringLiteral(" set to white "));
    for (ChannelSlider* slider : {f.sldR, f.sldG, f.sldB}) {
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
    }
}

void WindowLayoutTest::quitFace_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<qreal>("scale");
    const int plain = QStyle::State_None, hovered = QStyle::State_MouseOver,
              focused = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    for (qreal scale : {1.0, 2.0}) {
        const QByteArray at = " at scale " + QByteArray::number(scale);
        QTest::newRow("not hovered" + at) << plain << scale;
        QTest::newRow("hovered" + at) << hovered << scale;
        QTest::newRow("with the focus" + at) << focused << scale;
    }
}

// The button is drawn in its own back color, the one txtDecimal beside it shows, and not in
// the style's shading of it.
void WindowLayoutTest::quitFace() {
    QFETCH(int, state);
    QFETCH(qreal, scale);
    QPushButton* quit = window_->form().cmdQuit;
    QStyleOptionButton option;
    option.initFrom(quit);
    option.state =
        (option.state & ~(QStyle::State_MouseOver | QStyle::State_HasFocus)) | QStyle::State(state);
    option.text = quit->text();
    QImage image(quit->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        quit->style()->drawControl(QStyle::CE_PushButton, &option, &painter, quit);
    }
    const int y = image.height() / 2;
    for (int x : {image.width() / 8, image.width() * 7 / 8}) { // left and right of the caption
        const QColor c = image.pixelColor(x, y);
        QCOMPARE(ToColorValue(c), ColorValue(255, 224, 192));
    }
    // No other control draws with the button's style: the sliders draw with the style of
    // their own under Fusion, everything else with the application's.
    const bool fusion =
        QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
    for (QWidget* other : window_->findChildren<QWidget*>()) {
        if (other == quit) {
            continue;
        }
        if (fusion && qobject_cast<form::ChannelSlider*>(other) != nullptr) {
            QVERIFY(qobject_cast<form::SliderStyle*>(other->style()) != nullptr);
        } else {
            QVERIFY(other->style() == QApplication::style());
        }
    }
}

// Quit has the focus when the window opens, and its edge shows the style's focus mark then,
// before any key has moved the focus; so does a field given the focus by a click.
void WindowLayoutTest::focusMarkFromTheStart() {
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    QCOMPARE(QApplication::focusWidget(), f.cmdQuit);
    const auto edge = [](QWidget* w) {
        return w->grab().toImage().pixelColor(0, w->height() / 2);
    };
    const auto plainEdge = [](QWidget* w) {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        w->render(&image);
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return image.pixelColor(0, w->height() / 2);
    };
    const QColor focused = edge(f.cmdQuit);
    QVERIFY2(focused != plainEdge(f.cmdQuit), qPrintable(focused.name()));
    QTest::mouseClick(f.txtG, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.txtG);
    QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
    QVERIFY(edge(f.cmdQuit) != focused);
}

void WindowLayoutTest::drawingOrder() {
    const Form& f = window_->form();
    // Earlier controls of the description lie above later ones: the sample text and the oval
    // above the rounded rectangle, the text above the oval.
    const QObjectList& children = window_->children();
    const auto z = [&](QWidget* w) {
        return children.indexOf(w);
    };
    QVERIFY(z(f.lblText) > z(f.shpFG));
    QVERIFY(z(f.shpFG) > z(f.shpBG));
    const QImage image = window_->grab().toImage();
    QCOMPARE(image.pixelColor(f.shpFG->geometry().center()), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(f.shpBG->geometry().topLeft() + QPoint(20, 100)),
             QColor(255, 255, 255));
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
