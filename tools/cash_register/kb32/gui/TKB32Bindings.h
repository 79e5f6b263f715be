#pragma once
// A page's controls bound to the members of its values, each named once: the values
// taken from the controls before a read or a write, and shown in them after a read, in
// the order the bindings were made (a control's reaction to its change sees those before).
#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <type_traits>
#include <vector>

template <typename V>
class TKB32Bindings {
public:
    // `member` is a member of V (&V::x) or gives one ([](V& v) -> auto& { return v.x[0]; }).
    template <typename M>
    TKB32Bindings& box(QCheckBox* c, M member)
    {
        return bind([c, member](V& v) { at(v, member) = c->isChecked(); }, [c, member](V& v) { c->setChecked(at(v, member)); });
    }
    // A list chosen by its position (-1: none).
    template <typename M>
    TKB32Bindings& index(QComboBox* c, M member)
    {
        return bind([c, member](V& v) { at(v, member) = c->currentIndex(); },
                    [c, member](V& v) { kb32page::selectIndex(c, at(v, member)); });
    }
    // A list chosen by its text (empty: none).
    template <typename M>
    TKB32Bindings& text(QComboBox* c, M member)
    {
        return bind([c, member](V& v) { at(v, member) = kb32page::text(c); },
                    [c, member](V& v) { kb32page::selectText(c, at(v, member)); });
    }
    template <typename M>
    TKB32Bindings& edit(QLineEdit* c, M member)
    {
        return bind([c, member](V& v) { at(v, member) = c->text(); }, [c, member](V& v) { c->setText(at(v, member)); });
    }

    // The values the controls hold, over V's defaults.
    V taken() const
    {
        V v;
        take(v);
        return v;
    }
    void take(V& v) const
    {
        for (const auto& t : takes_)
            t(v);
    }
    void show(const V& v) const
    {
        V shown = v;
        for (const auto& s : shows_)
            s(shown);
    }

private:
    template <typename M>
    static auto& at(V& v, M member)
    {
        if constexpr (std::is_member_object_pointer_v<M>)
            return v.*member;
        else
            return member(v);
    }
    TKB32Bindings& bind(std::function<void(V&)> take, std::function<void(V&)> show)
    {
        takes_.push_back(std::move(take));
        shows_.push_back(std::move(show));
        return *this;
    }
    std::vector<std::function<void(V&)>> takes_, shows_;
};

