// SPDX-License-Identifier: MIT
// The desktop's appearance, as the program follows it: dark or light, and high contrast.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;
class QVariant;

// What the desktop asks of the program's colours, while the program runs. Dark as Qt tells the
// desktop's scheme or, where Qt tells none (before 6.5, or a scheme it does not know), as the
// desktop's portal does; where the desktop prefers dark and still hands Qt a light palette, as
// Qt's GTK theme does under GNOME, the program takes a dark one of its own. High contrast by the
// portal's appearance setting, as GNOME asks for it, or by a scheme whose windows and their text
// are black and white, as Plasma's are. Only a portal that runs is asked: starting one would
// cost the program's start.
//
// The application's own is a child of the application object, where the controls find it: the
// form's generated code makes them, and hands them nothing but their parent.
class TAppearance : public QObject {
    Q_OBJECT

public:
    explicit TAppearance(QObject *application);

    // The application object's, or none where it has none.
    static const TAppearance *OfApplication();

    // From now on: Qt's scheme, and the portal's settings where one runs.
    void Follow();
    // The portal's first answers, awaited for a moment at most, so that the window opens in the
    // scheme they tell rather than turning dark once shown: on Debian 12 (Qt 6.4), where only the
    // portal tells GNOME's dark scheme, it came after the first frame. No check shows it yet:
    // appearance_test waits for every answer.
    void AwaitPortal();

    bool Dark() const;
    bool HighContrast() const;

signals:
    // The desktop's answer has changed, dark or light, or its contrast; the application's
    // palette is the one chosen for it already.
    void Changed();

private:
    void AskPortal();
    void TakeSetting(const QString &key, const QVariant &value);
    void ChoosePalette();

    // The portal's color-scheme: 1 prefers dark, 2 light, 0 neither.
    uint PortalScheme = 0;
    bool PortalHighContrast = false;
    // Whether the palette was last chosen for a dark scheme.
    bool DarkChosen = false;
    // The portal's answers not delivered yet.
    QList<QDBusPendingCallWatcher *> Asked;
};
