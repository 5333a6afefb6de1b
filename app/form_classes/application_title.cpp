// SPDX-License-Identifier: MIT
#include "form_classes/application_title.h"

#include <QGuiApplication>
#include <QVariant>

namespace {

// Kept on the application object, which owns the title as well.
constexpr char SpokenTitleProperty[] = "SpokenTitle";

} // namespace

void SetApplicationTitle(const QString &title, const QString &spoken) {
    QGuiApplication::setApplicationDisplayName(title);
    qGuiApp->setProperty(SpokenTitleProperty, spoken);
}

QString SpokenTitle() {
    const QString spoken = qGuiApp->property(SpokenTitleProperty).toString();
    return spoken.isEmpty() ? QGuiApplication::applicationDisplayName() : spoken;
}
