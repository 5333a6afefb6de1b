// SPDX-License-Identifier: MIT
#include "desktop/appearance.h"

#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QPalette>
#include <QStyleHints>

using namespace Qt::StringLiterals;

namespace {

// How long the portal's first answers are awaited before the window is first shown: a portal
// that runs answers in a millisecond or two, and one that does not is refused at once.
constexpr int AnswerMs = 250;

Q_LOGGING_CATEGORY(Colours, "krestiki-noliki.colours", QtWarningMsg)

const QString PortalService = u"org.freedesktop.portal.Desktop"_s;
const QString PortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString PortalSettings = u"org.freedesktop.portal.Settings"_s;
const QString Appearance = u"org.freedesktop.appearance"_s;
const QString ColorScheme = u"color-scheme"_s;
const QString Contrast = u"contrast"_s;
// The portal's color-scheme that prefers dark, and its contrast that is high.
constexpr uint PrefersDark = 1;
constexpr uint High = 1;

QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// A dark scheme's colours about its faces, as the desktops' dark schemes have them: lighter
// edges above, darker ones below, fields a little darker than the face, nothing black; the text
// white, the selection a blue that white reads on.
QPalette DarkPalette() {
    const QColor face(50, 50, 50);
    const QColor text(Qt::white);
    const QColor highlight(42, 110, 165);
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::HighlightedText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Light, face.lighter(150));
    palette.setColor(QPalette::Midlight, face.lighter(125));
    palette.setColor(QPalette::Mid, face.darker(125));
    palette.setColor(QPalette::Dark, face.darker(150));
    palette.setColor(QPalette::Shadow, face.darker(200));
    palette.setColor(QPalette::Base, face.darker(140));
    palette.setColor(QPalette::AlternateBase, face.darker(120));
    palette.setColor(QPalette::ToolTipBase, face.lighter(130));
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::Link, QColor(120, 170, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setColor(QPalette::Accent, highlight);
#endif
    const QColor disabled(128, 128, 128);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, face.lighter(150));
    return palette;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

const char *Named(Qt::ColorScheme scheme) {
    switch (scheme) {
    case Qt::ColorScheme::Dark: return "dark";
    case Qt::ColorScheme::Light: return "light";
    case Qt::ColorScheme::Unknown: break;
    }
    return "none";
}

#endif

// The portal's news of a changed setting, told on as a Qt signal.
class TPortalListener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void Told(const QString &key, const QVariant &value);

public slots:
    // Its group, key and value.
    void SettingChanged(const QDBusMessage &message) {
        const QVariantList told = message.arguments();
        if (told.size() == 3 && told.at(0).toString() == Appearance)
            emit Told(told.at(1).toString(), told.at(2));
    }
};

} // namespace

TAppearance::TAppearance(QObject *application) : QObject(application) {}

const TAppearance *TAppearance::OfApplication() {
    const QCoreApplication *application = QCoreApplication::instance();
    return application
               ? application->findChild<TAppearance *>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void TAppearance::Follow() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &TAppearance::ChoosePalette);
#endif
    ChoosePalette();
    AskPortal();
}

bool TAppearance::Dark() const {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (const Qt::ColorScheme told = QGuiApplication::styleHints()->colorScheme();
        told != Qt::ColorScheme::Unknown)
        return told == Qt::ColorScheme::Dark;
#endif
    return PortalScheme == PrefersDark;
}

bool TAppearance::HighContrast() const {
    if (PortalHighContrast)
        return true;
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return (window == black && text == white) || (window == white && text == black);
}

void TAppearance::AskPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(Colours, "no session bus: no portal asked");
        return;
    }
    auto *listener = new TPortalListener(this);
    connect(listener, &TPortalListener::Told, this, &TAppearance::TakeSetting);
    // A slot of the message itself: Qt 6.4 (Debian 12) would not connect this signal to one of
    // (QString, QString, QDBusVariant), and the portal's changes went unheard; appearance_test's
    // followsThePortal fails so.
    bus.connect(PortalService, PortalPath, PortalSettings, u"SettingChanged"_s, listener,
                SLOT(SettingChanged(QDBusMessage)));
    for (const QString &key : {ColorScheme, Contrast}) {
        QDBusMessage read =
            QDBusMessage::createMethodCall(PortalService, PortalPath, PortalSettings, u"Read"_s);
        read << Appearance << key;
        read.setAutoStartService(false);
        auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(read, AnswerMs), this);
        Asked.append(answer);
        connect(answer, &QDBusPendingCallWatcher::finished, this,
                [this, key](QDBusPendingCallWatcher *call) {
                    const QDBusPendingReply<QDBusVariant> reply = *call;
                    if (reply.isError()) {
                        qCDebug(Colours, "the portal tells no %s: %s", qUtf8Printable(key),
                                qUtf8Printable(reply.error().name()));
                    } else {
                        TakeSetting(key, reply.value().variant());
                    }
                    Asked.removeOne(call);
                    call->deleteLater();
                });
    }
}

void TAppearance::AwaitPortal() {
    // A copy: each answer, delivered, takes itself out of the list.
    for (QDBusPendingCallWatcher *answer : QList(Asked))
        answer->waitForFinished();
}

void TAppearance::TakeSetting(const QString &key, const QVariant &value) {
    const uint told = Unwrapped(value).toUInt();
    if (key == ColorScheme) {
        qCDebug(Colours, "the portal tells color-scheme %u", told);
        PortalScheme = told;
        if (Dark() != DarkChosen)
            ChoosePalette();
    } else if (key == Contrast) {
        qCDebug(Colours, "the portal tells contrast %u", told);
        const bool high = told == High;
        if (high == PortalHighContrast)
            return;
        PortalHighContrast = high;
        emit Changed();
    }
}

void TAppearance::ChoosePalette() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    qCDebug(Colours, "Qt tells the colour scheme: %s",
            Named(QGuiApplication::styleHints()->colorScheme()));
#endif
    // The platform's palette again, to judge it as the desktop now has it: Qt 6.8's GTK theme
    // under GNOME (Debian 13) tells dark and gives a light palette, as Qt 6.4 does where GNOME's
    // portal tells dark (Debian 12); appearance_test's darkFromTheStart fails without the dark one.
    if (QCoreApplication::testAttribute(Qt::AA_SetPalette))
        QApplication::setPalette(QPalette());
    const bool dark = Dark();
    const bool lightGiven = QApplication::palette().color(QPalette::Window).lightness() > 128;
    if (dark && lightGiven) {
        qCDebug(Colours, "a dark scheme, and a light palette given: the game's own dark one");
        QApplication::setPalette(DarkPalette());
    } else {
        qCDebug(Colours, "the platform's palette, %s, for a %s scheme",
                lightGiven ? "light" : "dark", dark ? "dark" : "light");
    }
    if (dark != DarkChosen) {
        DarkChosen = dark;
        emit Changed();
    }
}

#include "appearance.moc"
