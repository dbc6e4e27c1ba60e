// The tests' fake desktop portal on the session bus, for the real-program tests: it holds every
// pick open and prints "ready", then "pick PATH" for each PickColor and "close PATH" for each
// request closed.
#include "tests/support/fake_portal.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void Say(const char* what, const QString& path) {
    std::printf("%s %s\n", what, qPrintable(path));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::FakePortal portal(QDBusConnection::sessionBus());
    if (!portal.serving()) {
        std::fprintf(stderr, "fake-portal: cannot serve the portal on the session bus\n");
        return 1;
    }
    portal.answer = testing::FakePortal::Answer::Silent;
    QObject::connect(&portal, &testing::FakePortal::asked,
                     [](const QString& p) { Say("pick", p); });
    QObject::connect(&portal, &testing::FakePortal::closedRequest,
                     [](const QString& p) { Say("close", p); });
    Say("ready", QString());
    return app.exec();
}
