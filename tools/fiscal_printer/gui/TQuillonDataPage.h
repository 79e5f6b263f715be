#pragma once
// A typed page whose controls show one plain struct of the context: taken into it
// before an operation (take), shown from it afterwards (show).
//
// An operation run from another page may change the struct too (the print options
// read from the logo page): a page whose struct changed since it last showed it
// shows it first, so its stale controls do not overwrite what was read.
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

template <class Data>
class TQuillonDataPage : public TQuillonPage {
public:
    TQuillonDataPage(Tfm_Quillon& tool, Data TQuillonContext::*member) : TQuillonPage(tool), member_(member) {}

    bool typed() const final { return true; }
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

private:
    Data TQuillonContext::*member_;
    Data shown_;
};
