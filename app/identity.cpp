// SPDX-License-Identifier: MIT
// The program's icon, version and launcher id. As a Windows program carries its icon and version
// with it, the application object finds them here as it is created: whatever program links this
// in, the game or its tests, starts alike.
#include "identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace {

// data/icons/krestiki-noliki-32.png, by "convert krestiki-noliki-32.png xpm:-". Reading a PNG
// would first look through every image format plugin, before the first frame.
#include "MAINICON.xpm"

void TakeUpIdentity() {
    QGuiApplication::setWindowIcon(QIcon(QPixmap(MainIcon)));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(Identity::Version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::DesktopId));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(TakeUpIdentity)
