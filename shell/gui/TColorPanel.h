#pragma once
// A colour panel of the log settings: a button painted in its colour, captioned.
#include "shell/TTilset_GlobalSettings.h"

#include <QPushButton>

class TColorPanel : public QPushButton {
    Q_OBJECT
public:
    TColorPanel(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    TColor color() const { return fColor; }
    void set_Color(TColor value);

private:
    TColor fColor = 0;
};
