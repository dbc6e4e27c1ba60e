#include "desktop/clipboard_fetch.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace desktop {

namespace {

enum class PipeEnd { Data, TooLong, TimeUp, Cancelled };

PipeEnd ReadPipe(int fd, QByteArray& bytes, std::chrono::steady_clock::time_point deadline,
                 int cancelFd) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return PipeEnd::TimeUp;
        }
        std::array<pollfd, 2> fds = {pollfd{fd, POLLIN, 0}, pollfd{cancelFd, POLLIN, 0}};
        if (poll(fds.data(), cancelFd >= 0 ? 2 : 1, static_cast<int>(left.count())) < 0) {
            continue; // interrupted
        }
        if (cancelFd >= 0 && fds[1].revents != 0) {
            return PipeEnd::Cancelled;
        }
        if (fds[0].revents == 0) {
            continue;
        }
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            return PipeEnd::Data; // the owner closed its end: that is all
        }
        if (n > 0) {
            if (n > kLongestColorBytes - bytes.size()) {
                return PipeEnd::TooLong;
            }
            bytes.append(buffer.data(), n);
        }
    }
}

} // namespace

std::vector<QByteArrayView> WantedFormats(ClipboardWant want) {
    std::vector<QByteArrayView> formats;
    if (want == ClipboardWant::Color) {
        formats.push_back(kColorFormat);
    }
    formats.insert(formats.end(), std::begin(kTextFormats), std::end(kTextFormats));
    return formats;
}

ClipboardFetch ReadClipboardPipes(const std::vector<ClipboardPipe>& pipes,
                                  std::chrono::steady_clock::time_point deadline, int cancelFd) {
    ClipboardFetch fetch{ClipboardFetch::Outcome::NoText, {}, {}};
    bool done = false;
    for (const ClipboardPipe& pipe : pipes) {
        if (!done) {
            QByteArray bytes;
            switch (ReadPipe(pipe.fd, bytes, deadline, cancelFd)) {
            case PipeEnd::Data:
                // Color data that is no color leaves the text to be read.
                done = Usable(pipe.format, bytes);
                if (done) {
                    fetch = {ClipboardFetch::Outcome::Read, pipe.format, bytes};
                }
                break;
            case PipeEnd::TooLong:
                fetch.outcome = ClipboardFetch::Outcome::TooLong;
                done = true;
                break;
            case PipeEnd::TimeUp:
                fetch.outcome = ClipboardFetch::Outcome::NoAnswer;
                done = true;
                break;
            case PipeEnd::Cancelled:
                fetch.outcome = ClipboardFetch::Outcome::Cancelled;
                done = true;
                break;
            }
        }
        close(pipe.fd);
    }
    return fetch;
}

} // namespace desktop
