// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessible>

TAnnouncement::TAnnouncement(QWidget *parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TAnnouncement::Announce(const QString &text) {
    hide();
    Said = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    show();
}
