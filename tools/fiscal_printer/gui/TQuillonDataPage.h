#pragma once
// A typed page: its .ui file's controls show one plain struct of the context, taken
// into it before an operation (take) and shown from it afterwards (show).
//
// An operation run from another page may change the struct too (the print options
// read from the logo page): a page whose struct changed since it last showed it
// shows it first, so its stale controls do not overwrite what was read.
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

class QComboBox;
class QLabel;
class QLineEdit;

// A list of a page with its label and, where it has one, the edit it enables.
struct TQuillonListRow {
    QLabel* label;
    QComboBox* list;
    QLineEdit* edit = nullptr;
};

template <class Ui, class Data>
class TQuillonDataPage : public TQuillonPage {
public:
    TQuillonDataPage(Tfm_Quillon& tool, Data TQuillonContext::*member) : TQuillonPage(tool), member_(member)
    {
        ui.setupUi(this);
    }

    void toData() final
    {
        Data& d = data();
        if (!(d == shown_))
            show(d);
        take(d);
        shown_ = d;
    }
    void fromData() final
    {
        Data& d = data();
        show(d);
        shown_ = d;
    }

protected:
    virtual void take(Data& d) = 0;
    virtual void show(Data& d) = 0;
    Data& data() const { return context().*member_; }
    // The end of the page's set-up: the struct starts as the controls do.
    void taken()
    {
        take(data());
        shown_ = data();
    }

    Ui ui;

private:
    Data TQuillonContext::*member_;
    Data shown_;
};
