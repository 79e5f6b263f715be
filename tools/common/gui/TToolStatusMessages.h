#pragma once
// A tool's message sink whose status text goes to a label of the form (the status
// bar's message panel); the boxes through the program's message boxes.
#include "tools/common/TToolMessages.h"

#include <QLabel>
#include <QPointer>

class TToolStatusMessages : public TToolMessages {
public:
    using TToolMessages::TToolMessages;
    void setPanel(QLabel* panel) { panel_ = panel; }
    void statusText(const QString& text) override
    {
        if (panel_)
            panel_->setText(text);
    }

private:
    QPointer<QLabel> panel_;
};
