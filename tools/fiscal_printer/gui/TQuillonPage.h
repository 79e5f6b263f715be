#pragma once
// One page of the fiscal-printer tool: a widget laid out by its .ui file whose
// buttons run operations of the page's logic through the tool.
//
// A page is four pieces: <page>.ui (top widget named as the page), a plain struct of
// what the page holds in the context (e.g. TQuillonCashData), a page class here in
// gui/ that sets the .ui up, wires its buttons with onClick to its logic
// (context().logic<L>()) and copies its controls into the struct and back (toData,
// fromData), and a logic class in tools/fiscal_printer/ derived from TQuillonLogic
// that works on the struct. The page joins the tool through its maker in the page
// table (TQuillonPages.cpp).
#include <QWidget>

#include <QDateTime>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>

class Tfm_Quillon;
class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
struct TQuillonContext;

class TQuillonPage : public QWidget {
public:
    explicit TQuillonPage(Tfm_Quillon& tool);

    // The page-change reaction when the page list shows this page.
    virtual void shown() {}
    // This page's part of refresh_PRINTER: `read` when F5 or its auto-refresh asks for it.
    virtual void refresh(bool /*read*/) {}
    // While an operation runs the page takes no input (busy); pages that offer a stop
    // keep it live.
    virtual void setBusy(bool busy) { setEnabled(!busy); }
    // The page copies its controls into its data before an operation (toData) and
    // shows the data afterwards (fromData).
    virtual void toData() {}
    virtual void fromData() {}

protected:
    TQuillonContext& context() const;
    // A click on the button runs `op` as one operation of the tool: the controls'
    // values copied in, a second operation refused meanwhile, the values shown after.
    void onClick(QAbstractButton* button, std::function<void()> op);
    // The same for a list the user changes (not when the logic sets it).
    void onActivated(QComboBox* list, std::function<void()> op);
    // Runs `op` as one operation now (reactions that are not clicks).
    void run(const QString& handler, std::function<void()> op);
    // Inside an operation: shows the values now and lets the window paint.
    void repaint_Now();

    // A typed page's copies: a text or item shown only when it differs (no change
    // signal, no caret jump for nothing), and rows of edits or labels to and from texts.
    template <class W>
    static void showText(W* w, const QString& text)
    {
        if (w->text() != text)
            w->setText(text);
    }
    template <class L>
    static void showIndex(L* list, int index)
    {
        if (list->currentIndex() != index)
            list->setCurrentIndex(index);
    }
    template <class Ws, class Texts>
    static void takeTexts(const Ws& widgets, Texts& texts)
    {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            texts[i] = widgets[i]->text();
    }
    template <class Ws, class Texts>
    static void showTexts(const Ws& widgets, const Texts& texts)
    {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            showText(widgets[i], texts[i]);
    }
    static void showDateTime(QDateTimeEdit* picker, const QDateTime& when);
    // Each widget on or off, and shown or hidden, by its own state (whatever its parents').
    static void showEnabled(std::initializer_list<QWidget*> widgets, bool on);
    static void showVisible(std::initializer_list<QWidget*> widgets, bool shown);
    static bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_Disabled); }
    // The control of the field a check refused takes the focus; the refusal is spent
    // then, and kept while the control is off (the page is off during the operation:
    // the focus comes when the controls are back). `byField[f]` is the control of
    // field f, 0 being none.
    template <class F>
    static void focusRefused(F& refused, std::initializer_list<QWidget*> byField)
    {
        const auto field = std::size_t(refused);
        if (field == 0 || field >= byField.size() || focus(byField.begin()[field]))
            refused = F{};
    }
    // True when the widget took the focus (it is on and shown).
    static bool focus(QWidget* w);
    // The number edits take digits only.
    static void digitsOnly(std::initializer_list<QLineEdit*> edits);

    Tfm_Quillon& tool_;
};

// One row of the page table, in the order of the page list.
struct TQuillonPageRow {
    const char* name; // the page's object name
    const char16_t* node; // its tree node's caption; nullptr: no node
    const char16_t* parent; // the parent node's caption; nullptr: a top node (or none)
    std::function<TQuillonPage*(Tfm_Quillon&)> make; // empty: an empty page of that name
};

std::span<const TQuillonPageRow> quillonPages();
// The top nodes of the tree, in their order.
std::span<const char16_t* const> quillonTopNodes();

template <class P>
TQuillonPage* makePage(Tfm_Quillon& tool)
{
    return new P(tool);
}
