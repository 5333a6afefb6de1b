// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QProxyStyle>

// The classic desktop's look over the application's own style: the group box's caption sits on
// the frame's top line, which is broken behind it. Where the style's own colours leave a
// radio button's ring, its dot or the keyboard focus under 3:1 against what lies next to them,
// as WCAG 2 reckons contrast, they are drawn anew in the palette's colours; in high contrast
// the group frames too, and a line round each label that fills a background of its own too
// near the window's. Everything else is the style's own.
class TClassicStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void polish(QWidget *widget) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // How far in from the frame's end the caption starts, and the line's gap either side of it.
    static constexpr int CaptionLeft = 8;
    static constexpr int CaptionGap = 2;

private:
    // Whether the style's own drawing of a control shows a state plainly, by the pixels that
    // change with it; each asked once for a palette, a size and a state.
    bool FocusShown(ControlElement element, const QStyleOption &option) const;
    bool RingShown(const QStyleOption &option) const;
    bool DotShown(const QStyleOption &option) const;

    mutable QHash<QString, bool> Shown;
};
