// The program's icon, version and launcher id, and the faces that stand in for the form's. As a
// Windows program carries its icon and version with it, the application object finds them
// here as it is created: whatever program links this in, the game or its tests, starts alike.
#include "identity.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>

namespace {

void TakeUpIdentity() {
    // The faces the form names, where they are missing: the nearest sans-serif and bold
    // monospaced faces at the same pixel heights.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QIcon icon;
    for (const char *file : Identity::IconFiles)
        icon.addFile(QString::fromLatin1(file));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setApplicationVersion(QString::fromLatin1(Identity::Version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::DesktopId));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(TakeUpIdentity)
