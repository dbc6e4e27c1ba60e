// Reading the pipes another program's clipboard is written into, as on Wayland: the best format
// that holds a color or a text, 64 KiB and no more, and a cancel that ends the read at once.
#include "desktop/clipboard_fetch.h"

#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The read end of a pipe whose other end a thread fills with bytes and then closes: a pipe
// holds less than 64 KiB at once.
struct FilledPipe {
    explicit FilledPipe(QByteArray bytes) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        read = ends[0];
        writer = std::thread([fd = ends[1], bytes = std::move(bytes)] {
            for (qsizetype done = 0; done < bytes.size();) {
                const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
                if (n <= 0) {
                    break; // the reader closed its end
                }
                done += n;
            }
            close(fd);
        });
    }
    ~FilledPipe() {
        if (writer.joinable()) {
            writer.join();
        }
    }
    int read = -1;
    std::thread writer;
};

// A color's text padded with blanks to `size` bytes.
QByteArray PaddedColor(qsizetype size) {
    QByteArray bytes("#102030");
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

} // namespace

class ClipboardFetchTest : public QObject {
    Q_OBJECT

private slots:
    // A writer whose reader stopped early sees its write fail, and lives on.
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }

    void readsTheBestFormat_data() {
        QTest::addColumn<QByteArrayList>("formats");
        QTest::addColumn<QByteArrayList>("contents");
        QTest::addColumn<QString>("read"); // the color as #RRGGBB, or the refusal
        const QByteArray color = desktop::kColorFormat.toByteArray();
        const QByteArray text = desktop::kTextFormats[0].toByteArray();
        QTest::newRow("text") << QByteArrayList{text} << QByteArrayList{"#102030"} << "#102030";
        QTest::newRow("color data that is no color: the text")
            << QByteArrayList{color, text} << QByteArrayList{"xx", " #102030 "} << "#102030";
        QTest::newRow("exactly 64 KiB")
            << QByteArrayList{text} << QByteArrayList{PaddedColor(desktop::kLongestColorBytes)}
            << "#102030";
        QTest::newRow("a byte past 64 KiB")
            << QByteArrayList{text} << QByteArrayList{PaddedColor(desktop::kLongestColorBytes + 1)}
            << desktop::TooLongReason();
    }

    void readsTheBestFormat() {
        QFETCH(QByteArrayList, formats);
        QFETCH(QByteArrayList, contents);
        QFETCH(QString, read);
        std::vector<std::unique_ptr<FilledPipe>> filled;
        std::vector<desktop::ClipboardPipe> pipes;
        for (qsizetype i = 0; i < formats.size(); ++i) {
            filled.push_back(std::make_unique<FilledPipe>(contents[i]));
            QVERIFY(filled.back()->read >= 0);
            pipes.push_back({formats[i], filled.back()->read});
        }
        const desktop::ClipboardFetch fetch =
            desktop::ReadClipboardPipes(pipes, Clock::now() + std::chrono::seconds(10), -1);
        // What is too long is refused unread; what is read is the format and the bytes taken.
        const bool tooLong = read == desktop::TooLongReason();
        QCOMPARE(int(fetch.outcome), int(tooLong ? desktop::ClipboardFetch::Outcome::TooLong
                                                 : desktop::ClipboardFetch::Outcome::Read));
        const desktop::ClipboardColor got = tooLong ? desktop::Refusal(desktop::TooLongReason())
                                                    : desktop::ReadColor(fetch.format, fetch.bytes);
        QCOMPARE(got.color ? QColor(got.color->r, got.color->g, got.color->b).name().toUpper()
                           : got.refusal,
                 read);
    }

    // An owner that never writes: a cancel ends the read, long before its deadline.
    void cancelEndsTheRead() {
        int ends[2];
        QVERIFY(pipe2(ends, O_CLOEXEC) == 0);
        const int cancel = eventfd(0, EFD_CLOEXEC);
        QVERIFY(cancel >= 0);
        const std::uint64_t one = 1;
        QCOMPARE(write(cancel, &one, sizeof one), ssize_t(sizeof one));
        const desktop::ClipboardFetch fetch =
            desktop::ReadClipboardPipes({{desktop::kTextFormats[0].toByteArray(), ends[0]}},
                                        Clock::now() + std::chrono::milliseconds(300), cancel);
        QCOMPARE(int(fetch.outcome), int(desktop::ClipboardFetch::Outcome::Cancelled));
        close(ends[1]);
        close(cancel);
    }
};

QTEST_GUILESS_MAIN(ClipboardFetchTest)
#include "clipboard_fetch_test.moc"
