// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The look of a classic group box: the caption sits on the frame's top line, which is broken
// behind it. Everything else is the application's own style.
class TGroupBoxStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

    // How far in from the frame's end the caption starts, and the line's gap either side of it.
    static constexpr int CaptionLeft = 8;
    static constexpr int CaptionGap = 2;
};
