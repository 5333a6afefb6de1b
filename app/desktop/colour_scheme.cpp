// SPDX-License-Identifier: MIT
#include "desktop/colour_scheme.h"

#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPalette>
#include <QStyleHints>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString PortalService = u"org.freedesktop.portal.Desktop"_s;
const QString PortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString PortalSettings = u"org.freedesktop.portal.Settings"_s;
const QString Appearance = u"org.freedesktop.appearance"_s;
const QString Contrast = u"contrast"_s;

// The portal's answer: 1 is high contrast.
bool PortalHighContrast = false;

QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

void TakeContrast(const QVariant &value) {
    const bool high = Unwrapped(value).toUInt() == 1;
    if (high == PortalHighContrast)
        return;
    PortalHighContrast = high;
    for (QWidget *widget : QApplication::allWidgets())
        widget->update();
}

// The portal's news of a changed setting.
class PortalListener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
        if (group == Appearance && key == Contrast)
            TakeContrast(value.variant());
    }
};

// Only a portal that runs is asked: starting one would cost the program's start.
void AskPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(PortalService, PortalPath, PortalSettings, u"SettingChanged"_s,
                new PortalListener(qApp), SLOT(SettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(PortalService, PortalPath, PortalSettings, u"Read"_s);
    read << Appearance << Contrast;
    read.setAutoStartService(false);
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(read), qApp);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, qApp,
                     [](QDBusPendingCallWatcher *call) {
                         const QDBusPendingReply<QDBusVariant> reply = *call;
                         if (!reply.isError())
                             TakeContrast(reply.value().variant());
                         call->deleteLater();
                     });
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

// The faces of a dark window; the rest follows from it, the text white.
const QColor DarkFace(50, 50, 50);

void ApplyColourScheme() {
    // The platform's palette again, to judge it as the desktop now has it.
    if (QCoreApplication::testAttribute(Qt::AA_SetPalette))
        QApplication::setPalette(QPalette());
    const bool darkWanted = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
    const bool lightGiven = QApplication::palette().color(QPalette::Window).lightness() > 128;
    if (darkWanted && lightGiven)
        QApplication::setPalette(QPalette(DarkFace));
}

void FollowDark() {
    ApplyColourScheme();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp,
                     &ApplyColourScheme);
}

#else

void FollowDark() {}

#endif

} // namespace

bool HighContrast() {
    if (PortalHighContrast)
        return true;
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return (window == black && text == white) || (window == white && text == black);
}

void FollowColourScheme() {
    FollowDark();
    AskPortal();
}

#include "colour_scheme.moc"
