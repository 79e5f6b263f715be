#pragma once
// One page of the comma-framed cash-register tool: a widget laid out by its .ui
// file whose buttons run the page's logic through the tool.
//
// A page is three pieces: <page>.ui (top widget named as the page, controls named
// as in the page list), a page class here that sets the .ui up and wires its
// buttons with onClick, and a logic class in tools/cash_register/ka21/ that works
// on the tool's context without a window. The page joins the tool through its
// maker in the page table (TKA21PageMakers.cpp); a page without a maker is empty.
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class TRecordTable;
class Tfm_Tallion_KA21;
struct TKA21Context;

class TKA21Page : public QWidget {
public:
    explicit TKA21Page(Tfm_Tallion_KA21& tool);

    // The page's reader: data_Refresh runs it by the page's rule; its read button too.
    virtual void read() {}
    // FormShow: the page's tables recreated empty, its model-dependent layout.
    virtual void formShow() {}
    // After OpraviControlite switched the page's action controls to `value`.
    virtual void controlsSwitched(bool /*value*/) {}
    // The controls OpraviControlite switches while an operation runs.
    const std::vector<QWidget*>& actionControls() const { return actions_; }
    // The page's read button, shown or hidden by set_useButtonsForReading; nullptr: none.
    QWidget* readButton() const { return readButton_; }

protected:
    TKA21Context& context() const;
    // A click runs `op` as one operation of the tool: a second one refused
    // meanwhile, the page's controls off and on around it, an exception reported
    // as "Exception in method "<handler>":...".
    void onClick(QAbstractButton* button, const QString& handler, std::function<void()> op);
    // Runs `op` as one operation now; true when it ran and the tool goes on (the page
    // may be used after it).
    bool run(const QString& handler, std::function<void()> op);
    void setActionControls(std::vector<QWidget*> controls) { actions_ = std::move(controls); }
    // A table page: `controls` runs whenever rows come or go, except during an item or
    // client run (which switches the controls itself at its end).
    void followRows(TRecordTable& table, std::function<void()> controls);
    // An entry of a page's pop-up menu, named so that tests find it.
    static QAction* addMenuEntry(QMenu* menu, const QString& text, const QString& name);
    // The CSV file to import into the table (a table with rows asks first: the import
    // replaces them) or to export to; empty when none was chosen.
    QString csvToImport(const TRecordTable& table);
    QString csvToExport();
    void setReadButton(QWidget* button) { readButton_ = button; }

    Tfm_Tallion_KA21& tool_;

private:
    std::vector<QWidget*> actions_;
    QWidget* readButton_ = nullptr;
};

// The maker of a page that is not empty.
struct TKA21PageMaker {
    const char* name;
    std::function<TKA21Page*(Tfm_Tallion_KA21&)> make;
};

std::span<const TKA21PageMaker> ka21PageMakers();

template <class P>
TKA21Page* makeKA21Page(Tfm_Tallion_KA21& tool)
{
    return new P(tool);
}
