// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// Words for a screen reader, never seen on screen: each text given to Announce is spoken as a
// notification. Readers speak a notification when it is shown, so it is hidden and shown again.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *parent = nullptr);

    QString Text() const { return Said; }
    void Announce(const QString &text);

private:
    QString Said;
};
