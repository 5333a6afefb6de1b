// SPDX-License-Identifier: MIT
// The desktop's appearance as the game follows it, told by a portal of the test's own on a
// session bus of its own, where Qt tells no scheme: a dark scheme in a palette of the game's own
// whose every shade and text reads on it, the platform's light one again where the desktop no
// longer prefers dark, and the disabled marks as dark as the text where it asks for high
// contrast.
#include "application.h"
#include "cell.h"
#include "desktop/appearance.h"
#include "form_classes/label.h"
#include "form_classes/radio_group.h"
#include "form_classes/standard.h"
#include "scenario.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

TApplication *Application = nullptr;

const QString Service = u"org.freedesktop.portal.Desktop"_s;
const QString Path = u"/org/freedesktop/portal/desktop"_s;
const QString Interface = u"org.freedesktop.portal.Settings"_s;
const QString Group = u"org.freedesktop.appearance"_s;
const QString ColorScheme = u"color-scheme"_s;
const QString Contrast = u"contrast"_s;

// The relative luminance of WCAG 2, and the contrast of two colours.
double Luminance(const QColor &colour) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double ContrastOf(const QColor &one, const QColor &other) {
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

// A dbus-daemon of the test's own, ended with it; its address is empty where none started.
class PrivateBus {
public:
    PrivateBus() {
        QFile config(Folder.filePath(u"bus.conf"_s));
        if (!Folder.isValid() || !config.open(QIODevice::WriteOnly))
            return;
        config.write(u"<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\"><allow "
                     "send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n"_s.arg(Folder.path())
                         .toUtf8());
        config.close();
        int ends[2];
        if (pipe(ends) != 0)
            return;
        const QByteArray file = "--config-file=" + QFile::encodeName(config.fileName());
        const QByteArray print = "--print-address=" + QByteArray::number(ends[1]);
        const QByteArray log = QFile::encodeName(Folder.filePath(u"bus.log"_s));
        Daemon = fork();
        if (Daemon == 0) {
            // It ends with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ends[0]);
            const int said = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (said >= 0)
                dup2(said, STDERR_FILENO);
            execlp("dbus-daemon", "dbus-daemon", file.constData(), "--nofork", print.constData(),
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        char byte = 0;
        while (Daemon > 0 && read(ends[0], &byte, 1) == 1 && byte != '\n')
            Address += byte;
        close(ends[0]);
        if (Address.isEmpty()) {
            QFile said(QFile::decodeName(log));
            if (said.open(QIODevice::ReadOnly))
                Said = QString::fromLocal8Bit(said.readAll()).trimmed();
        }
    }

    ~PrivateBus() {
        if (Daemon > 0) {
            kill(Daemon, SIGTERM);
            waitpid(Daemon, nullptr, 0);
        }
    }

    QByteArray Address;
    // What the daemon said, where it gave no address.
    QString Said;

private:
    QTemporaryDir Folder;
    pid_t Daemon = -1;
};

// The desktop's portal as the game asks it: its appearance settings, read one at a time and
// told again as they change.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(const QString &address)
        : Bus(QDBusConnection::connectToBus(address, u"portal"_s)) {}
    ~FakePortal() override { QDBusConnection::disconnectFromBus(Bus.name()); }

    bool Start() {
        return Bus.registerObject(Path, this, QDBusConnection::ExportAllSlots) &&
               Bus.registerService(Service);
    }

    void Tell(const QString &key, uint value) {
        Settings[key] = value;
        QDBusMessage changed = QDBusMessage::createSignal(Path, Interface, u"SettingChanged"_s);
        changed << Group << key << QVariant::fromValue(QDBusVariant(value));
        Bus.send(changed);
    }

    QMap<QString, uint> Settings;

public slots:
    // As xdg-desktop-portal answers it: the value in a variant of its own.
    QDBusVariant Read(const QString &group, const QString &key) {
        if (group != Group || !Settings.contains(key)) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s,
                           u"Requested setting not found"_s);
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(Settings[key])));
    }

private:
    QDBusConnection Bus;
};

// Until the game has heard what the portal told before now: the portal answers this after it.
void HeardAll() {
    QDBusMessage read = QDBusMessage::createMethodCall(Service, Path, Interface, u"Read"_s);
    read << Group << ColorScheme;
    QDBusConnection::sessionBus().call(read, QDBus::BlockWithGui);
    QCoreApplication::processEvents();
}

// Controls as the window has them, in the application's palette and style: a button, the
// choice of the first move, a score line and a disabled one.
class Panel : public QWidget {
public:
    Panel() {
        auto *column = new QVBoxLayout(this);
        column->addWidget(new TButton(u"Новая игра"_s, this));
        auto *first = new TRadioGroup(this);
        first->setTitle(u"Первый ход"_s);
        first->SetItems({u"Человек"_s, u"Компьютер"_s});
        first->SetItemIndex(0);
        first->setMinimumSize(160, 80);
        column->addWidget(first);
        auto *score = new TLabel(this);
        score->SetCaption(u"Ничья: 0"_s);
        column->addWidget(score);
        auto *off = new TLabel(this);
        off->SetCaption(u"Ничья: 1"_s);
        off->setEnabled(false);
        column->addWidget(off);
    }
};

// A disabled mark in its cell's own colours, as the board has it.
QImage DisabledMark() {
    TLabel cell;
    MakeCell(cell, Qt::black);
    cell.SetCaption(u"X"_s);
    cell.setEnabled(false);
    return cell.grab().toImage();
}

QColor Darkest(const QImage &image) {
    QColor darkest(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = image.pixelColor(x, y);
    return darkest;
}

int BlackPixels(const QImage &image) {
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += qGray(image.pixel(x, y)) == 0;
    return black;
}

// Counts the paints of a widget.
class Paints : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

public:
    explicit AppearanceTest(const QString &bus) : Portal(bus) {}

private:
    FakePortal Portal;
    QPalette Platform;
    QImage LightPanel;

    const TAppearance &Appearance() const { return *TAppearance::OfApplication(); }

private slots:
    void initTestCase() {
        QVERIFY2(Portal.Start(), "the test's portal could not take its name on the test's bus");
        // As Debian 12's portal, which tells no contrast, before any setting is told.
        Application->Initialize();
        QVERIFY(TAppearance::OfApplication());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (QGuiApplication::styleHints()->colorScheme() != Qt::ColorScheme::Unknown)
            QSKIP("Qt tells a colour scheme of its own here, which the portal's does not overrule");
#endif
        HeardAll();
        Platform = QApplication::palette();
        QVERIFY2(Platform.color(QPalette::Window).lightness() > 128,
                 "the offscreen platform's palette is dark");
        LightPanel = Panel().grab().toImage();
    }

    // The portal's answer as the game starts, in the variant the portal wraps it in.
    void darkFromTheStart() {
        Portal.Settings[ColorScheme] = 1;
        const auto restore = qScopeGuard([this] {
            Portal.Settings.remove(ColorScheme);
            QApplication::setPalette(QPalette());
        });
        TAppearance started(nullptr);
        started.Follow();
        HeardAll();
        QVERIFY(started.Dark());
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 128);
    }

    void followsThePortal_data() {
        QTest::addColumn<uint>("scheme");
        QTest::addColumn<uint>("contrast");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("high");
        QTest::newRow("prefers dark") << 1u << 0u << true << false;
        QTest::newRow("prefers light") << 2u << 0u << false << false;
        QTest::newRow("dark again, high contrast") << 1u << 1u << true << true;
        QTest::newRow("no preference, high contrast") << 0u << 1u << false << true;
        QTest::newRow("a scheme the portal does not know yet") << 3u << 0u << false << false;
    }

    // As the portal tells each change while the game runs: dark in the game's own palette, the
    // platform's light one again otherwise, pixel for pixel; the disabled marks as dark as the
    // text where high contrast is asked for.
    void followsThePortal() {
        QFETCH(uint, scheme);
        QFETCH(uint, contrast);
        QFETCH(bool, dark);
        QFETCH(bool, high);
        Portal.Tell(ColorScheme, scheme);
        Portal.Tell(Contrast, contrast);
        HeardAll();
        QCOMPARE(Appearance().Dark(), dark);
        QCOMPARE(Appearance().HighContrast(), high);
        const QImage panel = Panel().grab().toImage();
        if (dark) {
            QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 128);
            QCOMPARE(BlackPixels(panel), 0);
        } else {
            QVERIFY(QApplication::palette() == Platform);
            // Its disabled score line darkens for high contrast.
            QVERIFY(high || panel == LightPanel);
        }
        QCOMPARE(Darkest(DisabledMark()), high ? QColor(Qt::black) : Grey);
    }

    // The game's own dark palette: its shades run from Light above the face down to Shadow,
    // none of them black, and each text reads on its own ground as the scenario's texts must.
    void darkPaletteReads() {
        Portal.Tell(ColorScheme, 1);
        HeardAll();
        const auto restore = qScopeGuard([this] {
            Portal.Tell(ColorScheme, 0);
            HeardAll();
        });
        const QPalette dark = QApplication::palette();
        const QPalette::ColorRole shades[] = {QPalette::Light,  QPalette::Midlight,
                                              QPalette::Window, QPalette::Mid,
                                              QPalette::Dark,   QPalette::Shadow};
        for (std::size_t at = 1; at < std::size(shades); ++at) {
            QVERIFY2(dark.color(shades[at]).lightness() < dark.color(shades[at - 1]).lightness(),
                     qPrintable(u"shade %1"_s.arg(at)));
        }
        QVERIFY(dark.color(QPalette::Shadow).lightness() > 0);
        QVERIFY(dark.color(QPalette::Base).lightness() > 0);
        const double need = Scenario::Get().Contrast(u"text");
        const struct {
            QPalette::ColorRole Text;
            QPalette::ColorRole Ground;
        } pairs[] = {{QPalette::WindowText, QPalette::Window},
                     {QPalette::ButtonText, QPalette::Button},
                     {QPalette::Text, QPalette::Base},
                     {QPalette::Text, QPalette::AlternateBase},
                     {QPalette::HighlightedText, QPalette::Highlight},
                     {QPalette::ToolTipText, QPalette::ToolTipBase},
                     {QPalette::Link, QPalette::Base}};
        for (const auto &pair : pairs) {
            const double contrast = ContrastOf(dark.color(pair.Text), dark.color(pair.Ground));
            QVERIFY2(contrast >= need, qPrintable(u"role %1 on role %2: %3"_s.arg(int(pair.Text))
                                                      .arg(int(pair.Ground))
                                                      .arg(contrast, 0, 'f', 2)));
        }
    }

    // A shown mark is drawn again as soon as the desktop asks for high contrast.
    void highContrastRepaints() {
        TLabel cell;
        cell.SetCaption(u"X"_s);
        cell.setEnabled(false);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        HeardAll();
        Paints paints;
        cell.installEventFilter(&paints);
        Portal.Tell(Contrast, 1);
        const auto restore = qScopeGuard([this] {
            Portal.Tell(Contrast, 0);
            HeardAll();
        });
        QTRY_VERIFY(paints.Count > 0);
    }
};

int main(int argc, char **argv) {
    PrivateBus bus;
    if (bus.Address.isEmpty()) {
        std::fprintf(stderr,
                     "appearance_test: no session bus of its own: dbus-daemon, of the Debian "
                     "package dbus-daemon, did not start; it said: %s\n",
                     qPrintable(bus.Said));
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address);
    TApplication application(argc, argv);
    Application = &application;
    AppearanceTest test(QString::fromUtf8(bus.Address));
    return QTest::qExec(&test, argc, argv);
}

#include "appearance_test.moc"
