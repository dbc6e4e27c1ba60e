// A text field's menu when its pastes read through the program's own source: the toolkit's
// items, texts, names and enabled states exactly as the toolkit's own menu shows them for the
// same text, selection and clipboard, Paste enabled by the source without a read, and Paste
// and Delete doing what the toolkit's do.
#include "form/text_field.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

namespace {

// Reads the program's own clipboard at once, as the program's source does for its own data.
class ClipboardSource : public form::TextField::PasteSource {
public:
    bool offered(QClipboard::Mode mode) override {
        return !QGuiApplication::clipboard()->text(mode).isEmpty();
    }
    void read(form::TextField& field, QClipboard::Mode mode) override {
        ++reads;
        field.insertPasted(QGuiApplication::clipboard()->text(mode));
    }
    int reads = 0;
};

// Each item as "text|enabled", separators as "-".
QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? "|on" : "|off"));
    }
    return items;
}

// The item whose text starts with the toolkit's word for it.
QAction* Item(const QMenu& menu, const QString& word) {
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(word)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class FieldMenuTest : public QObject {
    Q_OBJECT

    // The field's own menu, as a right click opens it.
    QMenu* openMenu(form::TextField& field) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, field.rect().center(),
                                  field.mapToGlobal(field.rect().center()));
        QCoreApplication::sendEvent(&field, &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    void itemsAsTheToolkitShowsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("typed"); // an edit to undo
        QTest::newRow("empty, nothing to paste") << "" << 0 << 0 << "" << false;
        QTest::newRow("text, nothing selected, a text to paste") << "128" << 0 << 0 << "7" << false;
        QTest::newRow("all selected") << "128" << 0 << 3 << "7" << false;
        QTest::newRow("part selected") << "128" << 1 << 1 << "" << false;
        QTest::newRow("after typing") << "12" << 0 << 0 << "7" << true;
    }
    void itemsAsTheToolkitShowsThem() {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, clipboard);
        QFETCH(bool, typed);
        QGuiApplication::clipboard()->setText(clipboard);
        QLineEdit plain;
        form::TextField field;
        ClipboardSource source;
        field.setPasteSource(&source);
        for (QLineEdit* edit : {&plain, static_cast<QLineEdit*>(&field)}) {
            edit->setText(text);
            if (typed) {
                edit->show();
                QTest::keyClick(edit, Qt::Key_5);
            }
            edit->setSelection(selectFrom, selectLength);
        }
        const std::unique_ptr<QMenu> toolkit(plain.createStandardContextMenu());
        QMenu* menu = openMenu(field);
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), toolkit->objectName());
        QCOMPARE(Items(*menu), Items(*toolkit));
        QCOMPARE(source.reads, 0);
    }

    void pasteAndDeleteDoWhatTheToolkitsDo_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");
        QTest::newRow("Paste over the selection") << QLineEdit::tr("&Paste") << "1772";
        QTest::newRow("Delete the selection") << QLineEdit::tr("Delete") << "12";
    }
    void pasteAndDeleteDoWhatTheToolkitsDo() {
        QFETCH(QString, item);
        QFETCH(QString, after);
        QGuiApplication::clipboard()->setText(QStringLiteral("77"));
        form::TextField field;
        ClipboardSource source;
        field.setPasteSource(&source);
        field.setText(QStringLiteral("1282"));
        field.setSelection(1, 2);
        QMenu* menu = openMenu(field);
        QVERIFY(menu != nullptr);
        QAction* action = Item(*menu, item);
        QVERIFY(action != nullptr);
        action->trigger();
        QCOMPARE(field.text(), after);
        QCOMPARE(source.reads, item == QLineEdit::tr("&Paste") ? 1 : 0);
    }
};

QTEST_MAIN(FieldMenuTest)
#include "field_menu_test.moc"
