// SPDX-License-Identifier: MIT
#include "screen_reader/announcement.h"

#include <QAccessible>

TAnnouncement::TAnnouncement(QWidget *parent)
    : QWidget(parent), Notification(new TAnnouncementNotification(this)) {
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAnnouncement::Announce(const QString &text) {
    Said = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    Notification->hide();
    QAccessibleEvent event(Notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Notification->show();
#endif
    emit Announced(text);
}

TAnnouncementNotification::TAnnouncementNotification(TAnnouncement *announcement)
    : QWidget(announcement) {
    setFixedSize(0, 0);
    hide();
}
