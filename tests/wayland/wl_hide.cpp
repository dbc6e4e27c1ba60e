// A Wayland display that is the desktop's own less some globals, for the Wayland desktop test: a
// compositor without the protocols named, as GNOME or KDE would be to the program.
//   wl-hide NAME INTERFACE...
// listens on NAME in XDG_RUNTIME_DIR and passes every client's messages and file descriptors to
// the compositor of WAYLAND_DISPLAY and back, leaving out the registry's announcements of the
// interfaces named. Prints "ready" once it listens; ends when its input ends.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kMaxFds = 28; // what libwayland sends in one message at most

std::string SocketPath(const std::string& name) {
    if (!name.empty() && name[0] == '/') {
        return name;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime != nullptr ? runtime : "/tmp") + "/" + name;
}

sockaddr_un Address(const std::string& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
    return a;
}

// One direction of one client's connection: bytes and descriptors read, whole messages passed on.
struct Stream {
    int from = -1, to = -1;
    std::vector<unsigned char> bytes;
    std::vector<int> fds;
};

struct Client {
    Stream up, down; // client to compositor, compositor to client
    std::set<std::uint32_t> registries;
    std::set<std::uint32_t> hiddenNames;
};

std::set<std::string> hidden;

std::uint32_t Word(const unsigned char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

bool Receive(Stream& s) {
    unsigned char data[4096];
    char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
    iovec io{data, sizeof data};
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    const ssize_t n = recvmsg(s.from, &m, MSG_CMSG_CLOEXEC);
    if (n <= 0) {
        return false;
    }
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c != nullptr; c = CMSG_NXTHDR(&m, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
            const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const int* fds = reinterpret_cast<const int*>(CMSG_DATA(c));
            s.fds.insert(s.fds.end(), fds, fds + count);
        }
    }
    s.bytes.insert(s.bytes.end(), data, data + n);
    return true;
}

bool Send(Stream& s, const std::vector<unsigned char>& out) {
    std::size_t sent = 0;
    while (sent < out.size()) {
        iovec io{const_cast<unsigned char*>(out.data() + sent), out.size() - sent};
        msghdr m{};
        m.msg_iov = &io;
        m.msg_iovlen = 1;
        const std::size_t count = std::min(s.fds.size(), kMaxFds);
        char control[CMSG_SPACE(sizeof(int) * kMaxFds)] = {};
        if (count > 0) {
            m.msg_control = control;
            m.msg_controllen = CMSG_SPACE(sizeof(int) * count);
            cmsghdr* c = CMSG_FIRSTHDR(&m);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int) * count);
            std::memcpy(CMSG_DATA(c), s.fds.data(), sizeof(int) * count);
        }
        const ssize_t n = sendmsg(s.to, &m, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            close(s.fds[i]);
        }
        s.fds.erase(s.fds.begin(), s.fds.begin() + static_cast<long>(count));
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Passes on the whole messages read so far; `down` says which way, and so what to look at.
bool Pass(Client& client, Stream& s, bool down) {
    std::vector<unsigned char> out;
    std::size_t at = 0;
    while (s.bytes.size() - at >= 8) {
        const unsigned char* m = s.bytes.data() + at;
        const std::uint32_t id = Word(m);
        const std::uint32_t size = Word(m + 4) >> 16;
        const std::uint32_t opcode = Word(m + 4) & 0xFFFF;
        if (size < 8 || s.bytes.size() - at < size) {
            break;
        }
        bool keep = true;
        if (!down && id == 1 && opcode == 1 && size >= 12) { // wl_display.get_registry
            client.registries.insert(Word(m + 8));
        } else if (down && client.registries.count(id) != 0 && opcode == 0 && size >= 16) {
            const std::uint32_t length = Word(m + 12); // wl_registry.global(name, interface, ..)
            const std::string interface(reinterpret_cast<const char*>(m + 16),
                                        length > 0 && 16 + length <= size ? length - 1 : 0);
            if (hidden.count(interface) != 0) {
                client.hiddenNames.insert(Word(m + 8));
                keep = false;
            }
        } else if (down && client.registries.count(id) != 0 && opcode == 1 && size >= 12) {
            keep = client.hiddenNames.count(Word(m + 8)) == 0; // its global_remove
        }
        if (keep) {
            out.insert(out.end(), m, m + size);
        }
        at += size;
    }
    s.bytes.erase(s.bytes.begin(), s.bytes.begin() + static_cast<long>(at));
    return out.empty() || Send(s, out);
}

} // namespace

int main(int argc, char** argv) {
    const char* upstream = std::getenv("WAYLAND_DISPLAY");
    if (argc < 2 || upstream == nullptr) {
        std::fprintf(stderr, "usage: wl-hide NAME INTERFACE... (with WAYLAND_DISPLAY set)\n");
        return 2;
    }
    hidden.insert(argv + 2, argv + argc);
    const std::string path = SocketPath(argv[1]);
    unlink(path.c_str());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un here = Address(path);
    if (bind(listener, reinterpret_cast<sockaddr*>(&here), sizeof here) != 0 ||
        listen(listener, 16) != 0) {
        std::perror("wl-hide: listen");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::vector<std::unique_ptr<Client>> clients;
    while (true) {
        std::vector<pollfd> fds = {{STDIN_FILENO, POLLIN, 0}, {listener, POLLIN, 0}};
        for (auto& c : clients) {
            fds.push_back({c->up.from, POLLIN, 0});
            fds.push_back({c->down.from, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0) {
            return 1;
        }
        if (fds[0].revents != 0) {
            char c;
            if (read(STDIN_FILENO, &c, 1) <= 0) {
                unlink(path.c_str());
                return 0;
            }
        }
        if (fds[1].revents & POLLIN) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un there = Address(SocketPath(upstream));
            if (client >= 0 && server >= 0 &&
                connect(server, reinterpret_cast<sockaddr*>(&there), sizeof there) == 0) {
                auto c = std::make_unique<Client>();
                c->up = {client, server, {}, {}};
                c->down = {server, client, {}, {}};
                clients.push_back(std::move(c));
            } else {
                close(client);
                close(server);
            }
            continue; // the list of descriptors changed
        }
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& c = *clients[i];
            bool open = true;
            if (fds[2 + 2 * i].revents != 0) {
                open = Receive(c.up) && Pass(c, c.up, false);
            }
            if (open && fds[3 + 2 * i].revents != 0) {
                open = Receive(c.down) && Pass(c, c.down, true);
            }
            if (!open) {
                close(c.up.from);
                close(c.down.from);
                for (int fd : c.up.fds) {
                    close(fd);
                }
                for (int fd : c.down.fds) {
                    close(fd);
                }
                c.up.from = c.down.from = -1;
            }
        }
        clients.erase(std::remove_if(clients.begin(), clients.end(),
                                     [](const auto& c) { return c->up.from < 0; }),
                      clients.end());
    }
}
