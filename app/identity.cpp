// SPDX-License-Identifier: MIT
// The program's icon, version and launcher id. As a Windows program carries its icon and version
// with it, the application object finds them here as it is created: whatever program links this
// in, the game or its tests, starts alike.
#include "identity.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

namespace {

// data/icons/krestiki-noliki-32.png, by "convert krestiki-noliki-32.png xpm:-". Reading a PNG
// would first look through every image format plugin, before the first frame.
#include "MAINICON.xpm"

// The icon in every other size the package installs, for a taskbar or a window switcher that
// shows it larger than a title bar: taken up once the first window has been drawn, as reading
// them takes longer than the start-up can spare.
class TLargerIcons : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Expose) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QIcon icon = QGuiApplication::windowIcon();
                // Each at the size its file has.
                for (const QString &name : QDir(QStringLiteral(":/icons")).entryList())
                    icon.addFile(QStringLiteral(":/icons/") + name);
                QGuiApplication::setWindowIcon(icon);
                deleteLater();
            });
        }
        return false;
    }
};

void TakeUpIdentity() {
    QGuiApplication::setWindowIcon(QIcon(QPixmap(MainIcon)));
    qApp->installEventFilter(new TLargerIcons(qApp));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(Identity::Version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::DesktopId));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(TakeUpIdentity)
