// SPDX-License-Identifier: MIT
#include "desktop/session_bus.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// A bus that runs answers in some tens of microseconds, and within a few milliseconds on a
// machine whose every core is busy (5 ms at most in 2,000 handshakes beside a busy loop on each
// of 15 cores, Debian 12). One that has not answered in 300 ms is not coming; the player waits
// no longer than that for the window, and only where the bus is silent.
constexpr std::chrono::milliseconds Patience(300);

struct TSocket {
    sockaddr_un Address{};
    socklen_t Length = 0;
};

std::optional<TSocket> NamedSocket(const QByteArray &name, bool abstract) {
    TSocket socket;
    socket.Address.sun_family = AF_UNIX;
    const qsizetype start = abstract ? 1 : 0;
    if (name.isEmpty() || start + name.size() >= qsizetype(sizeof socket.Address.sun_path))
        return std::nullopt;
    std::memcpy(socket.Address.sun_path + start, name.constData(), std::size_t(name.size()));
    socket.Length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(start + name.size()));
    return socket;
}

// Each address of the list in turn, as libdbus tries them: the socket of a unix: address by path
// or abstract name, or none for any other kind, which libdbus would try too but is not asked here.
std::vector<std::optional<TSocket>> Sockets(const QByteArray &addresses) {
    std::vector<std::optional<TSocket>> sockets;
    for (const QByteArray &address : addresses.split(';')) {
        if (address.isEmpty())
            continue;
        std::optional<TSocket> socket;
        if (address.startsWith("unix:")) {
            for (const QByteArray &pair : address.mid(5).split(',')) {
                const qsizetype equals = pair.indexOf('=');
                const QByteArray key = pair.left(equals);
                if (equals > 0 && (key == "path" || key == "abstract")) {
                    socket = NamedSocket(QByteArray::fromPercentEncoding(pair.mid(equals + 1)),
                                         key == "abstract");
                    break;
                }
            }
        }
        sockets.push_back(socket);
    }
    return sockets;
}

// Where libdbus looks with no address given: the runtime folder's bus, where it is a socket of
// this user's.
QByteArray UserBus() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QByteArray path = runtime + "/bus";
    struct stat status = {};
    if (lstat(path.constData(), &status) != 0 || status.st_uid != getuid() ||
        !S_ISSOCK(status.st_mode))
        return {};
    return path;
}

void Append32(QByteArray &message, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    message.append(bytes, 4);
}

void Pad(QByteArray &message) {
    while (message.size() % 8 != 0)
        message.append('\0');
}

// The handshake and org.freedesktop.DBus.Hello, the call that registers a connection on the bus,
// at once, as sd-bus sends them: libdbus waits for the answers to both.
QByteArray Request() {
    QByteArray request = QByteArray(1, '\0') + "AUTH EXTERNAL "_ba +
                         QByteArray::number(getuid()).toHex() + "\r\nBEGIN\r\n"_ba;
    // Little-endian, a method call, no flags, version 1; no body, serial 1.
    QByteArray hello("l\x01\x00\x01", 4);
    Append32(hello, 0);
    Append32(hello, 1);
    Append32(hello, 0);
    const auto field = [&hello](char code, char type, const char *value) {
        Pad(hello);
        hello.append(code).append('\x01').append(type).append('\0');
        Append32(hello, quint32(std::strlen(value)));
        hello.append(value, qsizetype(std::strlen(value)) + 1);
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    field(6, 's', "org.freedesktop.DBus");
    qToLittleEndian(quint32(hello.size() - 16), hello.data() + 12);
    Pad(hello);
    return request + hello;
}

// Whether the bus answers the handshake and then Hello by the deadline; refusing or hanging up
// is an answer too, after which libdbus stops at once.
bool Answers(int connection, Clock::time_point deadline) {
    const QByteArray request = Request();
    if (send(connection, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL) !=
        request.size())
        return true;
    QByteArray heard;
    for (;;) {
        const qsizetype lineEnd = heard.indexOf("\r\n");
        if (lineEnd >= 0 && (!heard.startsWith("OK ") || heard.size() > lineEnd + 2))
            return true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{connection, POLLIN, 0};
        const int polled = poll(&ready, 1, int(left.count()));
        if (polled <= 0) {
            if (polled < 0 && errno != EINTR)
                return true;
            continue;
        }
        char bytes[512];
        const ssize_t got = recv(connection, bytes, sizeof bytes, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return true;
        heard.append(bytes, got);
    }
}

} // namespace

QString SilentSessionBus() {
    const Clock::time_point deadline = Clock::now() + Patience;
    const QByteArray given = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QString name = u"DBUS_SESSION_BUS_ADDRESS="_s + QString::fromLocal8Bit(given);
    std::vector<std::optional<TSocket>> sockets = Sockets(given);
    if (given.isEmpty()) {
        const QByteArray user = UserBus();
        if (user.isEmpty())
            return {};
        name = QString::fromLocal8Bit(user);
        sockets = {NamedSocket(user, false)};
    }
    for (const std::optional<TSocket> &socket : sockets) {
        if (!socket)
            return {};
        for (;;) {
            const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (connection < 0)
                return {};
            if (connect(connection, reinterpret_cast<const sockaddr *>(&socket->Address),
                        socket->Length) == 0) {
                const bool answers = Answers(connection, deadline);
                close(connection);
                return answers ? QString() : name;
            }
            const int error = errno;
            close(connection);
            // A full queue: nobody takes connections off it, or not yet; libdbus would wait.
            if (error != EAGAIN)
                break;
            if (Clock::now() >= deadline)
                return name;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return {};
}
