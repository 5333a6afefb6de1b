// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLabel>
#include <QString>

// A text on the form. With AutoSize it takes the size of its text, its left edge fixed; a
// disabled label draws its text greyed and engraved, in its palette's Shadow over a Light copy.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);

    bool AutoSize() const { return AutoSizing; }
    void SetAutoSize(bool autoSize);

    int FontHeight() const { return font().pixelSize(); }
    void SetFontHeight(int pixels);

    // What a screen reader says for a caption, on a label that takes clicks: a word where a
    // reader would spell out a mark or say nothing, and the caption itself otherwise.
    QString CaptionName() const { return SpokenCaptions.value(text(), text()); }
    void SetCaptionName(const QString &caption, const QString &name) {
        SpokenCaptions.insert(caption, name);
    }
    // How the label's own name and its caption's are said together, as one sentence of the
    // form's language: %1 the name, %2 the caption's. Without one, the caption's alone.
    void SetNamePattern(const QString &pattern) { NamePattern = pattern; }
    QString SpokenName() const {
        return NamePattern.isEmpty() ? CaptionName()
                                     : NamePattern.arg(accessibleName(), CaptionName());
    }

    // A click from any source: it counts only while the label is enabled.
    void Press();

    // Whether the form binds the label's click to a handler.
    bool TakesClicks() const;

    // The keyboard's cursor on the label: a frame drawn on its edge, which stands out of its own
    // colour by its inner line, in the label's text colour, and of its parent's by the outer
    // one, in the parent's.
    bool Framed() const { return Frame; }
    void SetFramed(bool framed);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int FrameOuterWidth = 1;
    static constexpr int FrameInnerWidth = 2;
    void PaintEngraved();
    void PaintFrame();

    bool AutoSizing = true;
    bool Pressed = false;
    bool Frame = false;
    QHash<QString, QString> SpokenCaptions;
    QString NamePattern;
};
