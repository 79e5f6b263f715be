#pragma once
// A page of one device list (keys, stock groups, departments, operators): the rows as
// the list logic reads and writes them, shown in the page's grid by show().
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <vector>

template <class Row>
class TKA21ListPage : public TKA21Page {
public:
    using Reader = bool (TKA21_Lists::*)(std::vector<Row>&);

    TKA21ListPage(Tfm_Tallion_KA21& tool, Reader reader) : TKA21Page(tool), logic_(context().access), reader_(reader)
    {
    }
    void read() override
    {
        std::vector<Row> rows;
        (logic_.*reader_)(rows);
        if (context().access.linkLost())
            return; // the rows read before the link went are not the list: the page keeps what it showed
        rows_ = std::move(rows);
        show();
    }
    void formShow() override
    {
        rows_.clear();
        show();
    }

protected:
    virtual void show() = 0;

    TKA21_Lists logic_;
    std::vector<Row> rows_;

private:
    Reader reader_;
};
