// SPDX-License-Identifier: MIT
// The form and its controls give their font's height in pixels, as the form description does.
#pragma once

#include <QFont>
#include <QWidget>

inline void SetPixelHeight(QWidget &widget, int pixels) {
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}
