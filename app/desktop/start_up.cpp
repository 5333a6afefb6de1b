// SPDX-License-Identifier: MIT
#include "desktop/start_up.h"

#include "desktop/session_bus.h"
#include "identity.h"
#include "languages/language.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(StartUpLog, "krestiki-noliki.start-up", QtWarningMsg)

const QString Program = u"krestiki-noliki"_s;

// The texts here are said before the application object exists, or as it fails: they are
// looked up in the catalogue itself, loaded once where one is first said and never changed.
QString Text(const char *source) {
    static const std::unique_ptr<QTranslator> catalogue =
        ProgramCatalogue(Program, QString::fromLatin1(Identity::SourceLanguage),
                         QString::fromLatin1(Identity::FallbackLanguage));
    const QString translated = catalogue ? catalogue->translate("StartUp", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void Say(FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString Usage() {
    return Text(QT_TRANSLATE_NOOP("StartUp", "Использование: %1 [ПАРАМЕТР]...\n")).arg(Program);
}

bool Asks(int argc, char **argv, const char *option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// The value of Qt's option, the last one given, with one dash or two.
QString OptionValue(int argc, char **argv, const char *name) {
    QString value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *option = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (option[0] == '-' && std::strcmp(option + 1, name) == 0)
            value = QString::fromLocal8Bit(argv[++i]);
    }
    return value;
}

bool XServerAnswers(const QString &display) {
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

bool CompositorAnswers(const QString &name) {
    const QString path =
        name.startsWith(u'/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
    const QByteArray bytes = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = probe >= 0 && connect(probe, reinterpret_cast<const sockaddr *>(&address),
                                               sizeof address) == 0;
    if (probe >= 0)
        close(probe);
    return answers;
}

// Why the X server named, by -display or else DISPLAY, cannot be used, or nothing where it
// answers.
QString WhyNoXServer(const QString &displayOption, bool platformNamed) {
    const bool option = !displayOption.isEmpty();
    const QString display = option ? displayOption : qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        return !platformNamed && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                   ? Text(QT_TRANSLATE_NOOP("StartUp", "не заданы ни DISPLAY, ни WAYLAND_DISPLAY"))
                   : Text(QT_TRANSLATE_NOOP("StartUp", "DISPLAY не задан"));
    }
    if (XServerAnswers(display))
        return QString();
    return Text(QT_TRANSLATE_NOOP("StartUp", "X-сервер на %1 не отвечает"))
        .arg(option ? u"-display "_s + display : u"DISPLAY="_s + display);
}

QString WhyNoCompositor() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (CompositorAnswers(name.isEmpty() ? u"wayland-0"_s : name))
        return QString();
    if (name.isEmpty()) {
        return Text(QT_TRANSLATE_NOOP(
            "StartUp", "WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора"));
    }
    return Text(QT_TRANSLATE_NOOP("StartUp", "на WAYLAND_DISPLAY=%1 нет Wayland-композитора"))
        .arg(name);
}

// Qt tries each platform named in turn, by -platform or else QT_QPA_PLATFORM, or its own, X11,
// where none is named.
QString WhyNoWindow(const QString &platformOption, const QString &displayOption) {
    const QString named =
        platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    QStringList platforms = named.split(u';', Qt::SkipEmptyParts);
    if (platforms.isEmpty())
        platforms.append(u"xcb"_s);
    QStringList reasons;
    bool noDisplay = true;
    for (const QString &platform : platforms) {
        const QString name = platform.section(u':', 0, 0).toLower();
        QString reason;
        if (name == u"xcb")
            reason = WhyNoXServer(displayOption, !named.isEmpty());
        else if (name.startsWith(u"wayland"))
            reason = WhyNoCompositor();
        if (reason.isEmpty()) {
            noDisplay = false;
            reason = Text(QT_TRANSLATE_NOOP("StartUp", "модуль платформы «%1» не загружается"))
                         .arg(name);
        }
        reasons.append(reason);
    }
    QString from;
    if (!platformOption.isEmpty())
        from = u"-platform "_s + platformOption;
    else if (!named.isEmpty())
        from = u"QT_QPA_PLATFORM="_s + named;
    else
        from = Text(QT_TRANSLATE_NOOP("StartUp", "QT_QPA_PLATFORM не задан"));
    const QString why =
        noDisplay
            ? Text(QT_TRANSLATE_NOOP("StartUp", "нет дисплея, на котором показать окно: %1 (%2)"))
            : Text(QT_TRANSLATE_NOOP("StartUp", "окно не показать: %1 (%2)"));
    return Program + u": "_s + why.arg(reasons.join(u"; "_s), from) + u'\n';
}

xcb_atom_t Atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t asked) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, asked, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A startup notification message, as launchers read them on the root window: 20 bytes a client
// message, the first of them _NET_STARTUP_INFO_BEGIN, the text ended by its zero.
void TellLauncher(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t begin,
                  xcb_atom_t more, const QByteArray &message) {
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    const QByteArray text = message + '\0';
    for (qsizetype at = 0; at < text.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, text.constData() + at,
                    std::size_t(std::min<qsizetype>(20, text.size() - at)));
        xcb_send_event(connection, false, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char **argv) {
    if (Asks(argc, argv, "--help")) {
        Say(stdout, Usage() + Text(QT_TRANSLATE_NOOP(
                                  "StartUp", R"(Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
)")));
        return 0;
    }
    if (Asks(argc, argv, "--version")) {
        Say(stdout, Program + u' ' + QString::fromLatin1(Identity::Version) + u'\n' +
                        Text(QT_TRANSLATE_NOOP("StartUp",
                                               R"(Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: <https://opensource.org/licenses/MIT>.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
)")));
        return 0;
    }
    return std::nullopt;
}

TStartUp::TStartUp(int argc, char **argv, TMessageFilter filter)
    : PlatformOption(OptionValue(argc, argv, "platform")),
      DisplayOption(OptionValue(argc, argv, "display")),
      Messages([this] { return WhyNoWindow(PlatformOption, DisplayOption); }, std::move(filter)) {
    // Qt reads the scale as it starts: at zero it shows no window, below zero it crashes (Qt 6.4,
    // Debian 12; start_check fails without this).
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        bool number = false;
        const double factor = scale.toDouble(&number);
        if (!number || !(factor > 0) || !std::isfinite(factor)) {
            // A blank one is taken away without a word.
            if (!scale.trimmed().isEmpty())
                RefusedScale = QString::fromLocal8Bit(scale);
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
    // Qt connects to the session bus as the application object is created (Qt 6.8's desktop
    // services, 6.4's KDE theme), then for the screen-reader bridge, and the game asks the portal
    // there; libdbus waits for the bus's answer with no time limit. Seen on Debian 12 (Qt 6.4,
    // libdbus 1.14): no window for minutes on a stopped bus; start_check's stopped bus and silent
    // socket fail without this. A silent bus is given an address of no kind libdbus knows, which
    // it refuses at once, as it refuses a socket nobody listens on; with none, it would look for
    // a bus elsewhere, or start one. Asked while the program has this one thread, whose
    // environment is changed, and before the application object exists.
    SilentBus = SilentSessionBus();
    if (!SilentBus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Qt and GTK take the launcher's startup id out of the environment as they connect to the X
    // server, while fontconfig reads the environment on its own thread: a data race, which DRD
    // reports on every start from a launcher (Qt 6.4, glibc 2.36; scripts/race-check.sh). Taken
    // out here, while the program has this one thread, the id is told back to the launcher as Qt
    // would tell it; startup_check fails where it is not.
    StartupId = qgetenv("DESKTOP_STARTUP_ID");
    qunsetenv("DESKTOP_STARTUP_ID");
}

// On X11, once the first window is mapped; a launcher on Wayland waits on a token of its own.
void TStartUp::TellLauncherOnceShown(QWidget &form) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (StartupId.isEmpty() || !x11)
        return;
    xcb_connection_t *connection = x11->connection();
    // Asked now, the atoms have come by the map: the first frame waits for no answer.
    const auto ask = [connection](const char *name) {
        return xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
    };
    const xcb_intern_atom_cookie_t begin = ask("_NET_STARTUP_INFO_BEGIN");
    const xcb_intern_atom_cookie_t more = ask("_NET_STARTUP_INFO");
    xcb_flush(connection);
    form.winId();
    QWindow *window = form.windowHandle();
    QObject::connect(
        window, &QWindow::visibleChanged, window,
        [connection, window, begin, more, message = "remove: ID=" + StartupId] {
            TellLauncher(connection, xcb_window_t(window->winId()), Atom(connection, begin),
                         Atom(connection, more), message);
            qCDebug(StartUpLog, "the launcher told: %s", message.constData());
        },
        Qt::SingleShotConnection);
}

std::optional<int> TStartUp::Started(int argc, char **argv) {
    Messages.Release();
    // Told only now: before the application object, Qt has not read the logging rules.
    if (!RefusedScale.isEmpty())
        qCDebug(StartUpLog, "QT_SCALE_FACTOR=%s refused", qUtf8Printable(RefusedScale));
    if (!SilentBus.isEmpty())
        qCDebug(StartUpLog, "silent session bus: %s", qUtf8Printable(SilentBus));
    if (!StartupId.isEmpty())
        qCDebug(StartUpLog, "the launcher's startup id: %s", StartupId.constData());
    if (!RefusedScale.isEmpty()) {
        Say(stderr, Program + u": "_s +
                        Text(QT_TRANSLATE_NOOP("StartUp", "QT_SCALE_FACTOR=%1 — не масштаб (нужно "
                                                          "число больше нуля): окно в масштабе "
                                                          "рабочего стола\n"))
                            .arg(RefusedScale));
    }
    if (!SilentBus.isEmpty()) {
        Say(stderr, Program + u": "_s +
                        Text(QT_TRANSLATE_NOOP("StartUp", "сеансовая шина D-Bus на %1 не отвечает: "
                                                          "игра идёт без неё, без экранного "
                                                          "диктора и настроек портала\n"))
                            .arg(SilentBus));
    }
    if (argc > 1) {
        Say(stderr, Program + u": "_s +
                        Text(QT_TRANSLATE_NOOP("StartUp", "неизвестный параметр «%1»\n"))
                            .arg(QString::fromLocal8Bit(argv[1])) +
                        Usage() +
                        Text(QT_TRANSLATE_NOOP("StartUp", "Подробнее: %1 --help\n")).arg(Program));
        return 2;
    }
    return std::nullopt;
}
