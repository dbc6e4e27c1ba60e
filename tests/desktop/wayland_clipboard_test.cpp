// Reading another program's clipboard on native Wayland (wl-copy in the foreground as the
// owner): a color, an image, text/plain alone and a text with a NUL after it, an owner stopped with
// SIGSTOP that never writes (the read starts at once and gives up after its time limit), and 10 MB
// refused without being read; a text and a stopped owner also in the selection a middle click
// pastes. Runs only inside a Wayland session (WAYLAND_DISPLAY; ctest runs it in
// tests/wayland/desktop.sh); elsewhere every test is skipped.
#include "desktop/clipboard_color.h"
#include "desktop/clipboard_reader.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>
#include <QWidget>
#include <QtTest>
#include <csignal>

Q_DECLARE_METATYPE(desktop::Selection)

namespace {

// Longer than any read waits: the read itself gives up after 2 s.
constexpr int kReadEndsMs = 5000;
// Starting a read asks the compositor for pipes and starts a thread; anything near this
// would be a read waiting on the GUI thread.
constexpr qint64 kStartsAtOnceMs = 100;

// Whether a selection is offered, as Qt sees it without reading it.
bool Offered(desktop::Selection selection = desktop::Selection::Clipboard) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(
        selection == desktop::Selection::Primary ? QClipboard::Selection : QClipboard::Clipboard);
    return data != nullptr && !data->formats().isEmpty();
}

} // namespace

class WaylandClipboardTest : public QObject {
    Q_OBJECT

    // wl-copy takes the clipboard with bytes and keeps it while it runs; without a type it
    // offers them as text under every text format's name.
    void own(const QByteArray& bytes, const QString& type = QString(),
             desktop::Selection selection = desktop::Selection::Clipboard) {
        QStringList arguments{QStringLiteral("--foreground")};
        if (selection == desktop::Selection::Primary) {
            arguments << QStringLiteral("--primary");
        }
        if (!type.isEmpty()) {
            arguments << QStringLiteral("--type") << type;
        }
        owner_.start(QStringLiteral("wl-copy"), arguments);
        QVERIFY(owner_.waitForStarted());
        owner_.write(bytes);
        owner_.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(Offered(selection), kReadEndsMs);
        QVERIFY(reader_->hasOwner(selection));
    }
    // No program holds the clipboard, so that the next owner's offer is surely its own.
    void clear() {
        QCOMPARE(QProcess::execute(QStringLiteral("wl-copy"), {QStringLiteral("--clear")}), 0);
        QCOMPARE(QProcess::execute(QStringLiteral("wl-copy"),
                                   {QStringLiteral("--primary"), QStringLiteral("--clear")}),
                 0);
        for (const auto selection : {desktop::Selection::Clipboard, desktop::Selection::Primary}) {
            QTRY_VERIFY_WITH_TIMEOUT(!Offered(selection), kReadEndsMs);
            QTRY_VERIFY_WITH_TIMEOUT(!reader_->hasOwner(selection), kReadEndsMs);
        }
    }
    // Starts a read, which must not wait; result_ holds what it finds once it ends.
    void startRead(desktop::Selection selection = desktop::Selection::Clipboard) {
        connect(reader_.get(), &desktop::ClipboardReader::finished, this,
                [this](const desktop::ClipboardColor& r) { result_ = r; });
        QElapsedTimer started;
        started.start();
        reader_->read(selection);
        QVERIFY(started.elapsed() < kStartsAtOnceMs);
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"wayland") {
            QSKIP("needs a Wayland session");
        }
        window_.resize(100, 100);
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }
    void init() {
        reader_ = std::make_unique<desktop::ClipboardReader>();
        result_.reset();
        clear();
    }
    void cleanup() {
        reader_.reset();
        if (owner_.state() != QProcess::NotRunning) {
            ::kill(pid_t(owner_.processId()), SIGCONT);
            owner_.kill();
            owner_.waitForFinished();
        }
    }

    void colorIsRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::newRow("text") << QByteArray("#0a2b03") << QString();
        // Read as UTF-8, not as the Latin-1 text also offered: no-break spaces around it.
        QTest::newRow("UTF-8 text") << QByteArray("\xC2\xA0#0a2b03\xC2\xA0") << QString();
        const QByteArray channels("\x0a\x0a\x2b\x2b\x03\x03\xff\xff", 8);
        QTest::newRow("color data alone") << channels << QStringLiteral("application/x-color");
    }
    void colorIsRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        own(bytes, type);
        startRead();
        QTRY_VERIFY_WITH_TIMEOUT(result_.has_value(), kReadEndsMs);
        QCOMPARE(result_->refusal, QString());
        QVERIFY(result_->color == (color::Rgb{10, 43, 3}));
    }
    // What wl-copy offers under one type alone.
    void offeredAsOneType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("an image holds no text")
            << "image/png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << desktop::NoTextReason();
        QTest::newRow("text/plain alone is read")
            << "text/plain" << QByteArray("#0a2b03") << QString();
        QTest::newRow("a NUL after the text is dropped")
            << "text/plain;charset=utf-8" << QByteArray("#0a2b03\0", 8) << QString();
    }
    void offeredAsOneType() {
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        own(bytes, type);
        startRead();
        QTRY_VERIFY_WITH_TIMEOUT(result_.has_value(), kReadEndsMs);
        QCOMPARE(result_->refusal, refusal);
        QCOMPARE(result_->color.has_value(), refusal.isEmpty());
    }
    void selections_data() {
        QTest::addColumn<desktop::Selection>("selection");
        QTest::newRow("clipboard") << desktop::Selection::Clipboard;
        QTest::newRow("selection of a middle click") << desktop::Selection::Primary;
    }
    // A field's paste reads the text alone, as sent, without its trailing NUL.
    void textIsReadForAField_data() { selections_data(); }
    void textIsReadForAField() {
        QFETCH(desktop::Selection, selection);
        own(QByteArray(" 12abc\0", 7), QString(), selection);
        desktop::ClipboardReader reader(nullptr, desktop::ClipboardWant::Text);
        std::optional<desktop::ClipboardText> text;
        connect(&reader, &desktop::ClipboardReader::textFinished, this,
                [&text](const desktop::ClipboardText& t) { text = t; });
        QVERIFY(reader.offersText(selection));
        reader.read(selection);
        QTRY_VERIFY_WITH_TIMEOUT(text.has_value(), kReadEndsMs);
        QCOMPARE(text->refusal, QString());
        QCOMPARE(text->text, std::optional<QString>(QStringLiteral(" 12abc")));
    }
    // The read starts at once, however long the owner keeps it waiting.
    void stoppedOwnerGivesUp_data() { selections_data(); }
    void stoppedOwnerGivesUp() {
        QFETCH(desktop::Selection, selection);
        own("#0a2b03", QString(), selection);
        QCOMPARE(::kill(pid_t(owner_.processId()), SIGSTOP), 0);
        startRead(selection);
        QTRY_VERIFY_WITH_TIMEOUT(result_.has_value(), kReadEndsMs);
        QCOMPARE(result_->refusal, desktop::ClipboardReader::NoAnswerReason());
        QVERIFY(!result_->color);
    }
    void tenMegabytesAreTooLong() {
        own(QByteArray(10'000'000, '7'));
        QElapsedTimer timer;
        timer.start();
        startRead();
        QTRY_VERIFY_WITH_TIMEOUT(result_.has_value(), kReadEndsMs);
        QCOMPARE(result_->refusal, desktop::TooLongReason());
        // Refused at the first 64 KiB, long before the read would give up.
        QVERIFY(timer.elapsed() < desktop::ClipboardReader::kTimeLimit.count() / 2);
    }

private:
    QWidget window_;
    QProcess owner_;
    std::unique_ptr<desktop::ClipboardReader> reader_;
    std::optional<desktop::ClipboardColor> result_;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
    QApplication app(argc, argv);
    WaylandClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_clipboard_test.moc"
