#pragma once
// One attribute of a highlighter: how one kind of token is drawn. A change
// tells the owner, which colours the text again.
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <functional>
#include <optional>

class TSynHighlighterAttributes {
public:
    enum Style { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

    TSynHighlighterAttributes(const QString& name, const QString& friendlyName);

    const QString& Name() const { return fName; } // the storage name
    const QString& FriendlyName() const { return fFriendlyName; }

    int Style() const { return fStyle; }
    void set_Style(int style);
    // No colour: the editor's default.
    std::optional<QColor> Foreground() const { return fForeground; }
    void set_Foreground(std::optional<QColor> color);
    std::optional<QColor> Background() const { return fBackground; }
    void set_Background(std::optional<QColor> color);

    // The format the editor draws the token with.
    QTextCharFormat format() const;

    void set_OnChange(std::function<void()> onChange) { fOnChange = std::move(onChange); }

private:
    void changed();

    QString fName;
    QString fFriendlyName;
    int fStyle = 0;
    std::optional<QColor> fForeground;
    std::optional<QColor> fBackground;
    std::function<void()> fOnChange;
};
