// SPDX-License-Identifier: MIT
// A cell as the board draws it, alone: its silver face, its mark's face and size, and the
// engraving's colours.
#pragma once

#include "form_classes/label.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

using namespace Qt::StringLiterals;

inline const QColor Silver(192, 192, 192);
inline const QColor Grey(96, 96, 96);

inline void MakeCell(TLabel &cell, const QColor &text) {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Silver);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Shadow, Grey);
    }
    cell.setPalette(palette);
    cell.setAutoFillBackground(true);
    QFont font(u"Liberation Mono"_s);
    font.setBold(true);
    font.setPixelSize(47);
    cell.setFont(font);
    cell.SetAutoSize(false);
    cell.resize(49, 49);
}
