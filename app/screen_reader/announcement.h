// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// Words for a screen reader, never seen on screen: each text given to Announce is spoken as it
// stands. Where Qt has announcements (6.8 on), it is sent as one, which a reader speaks without
// naming an object. Before, it is a notification, which readers speak when it is shown, so it
// is hidden and shown again; it stands in this status bar, where Orca names no role before it.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *parent = nullptr);

    QString Text() const { return Said; }
    void Announce(const QString &text);

signals:
    void Announced(const QString &text);

private:
    QString Said;
    QWidget *Notification;
};

// The notification that TAnnouncement shows, named by its text.
class TAnnouncementNotification : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncementNotification(TAnnouncement *announcement);

    QString Text() const { return static_cast<TAnnouncement *>(parentWidget())->Text(); }
};
