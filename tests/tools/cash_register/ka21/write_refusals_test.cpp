// Every write of the settings, fiscalisation, cash, invoice and list pages checks all
// its fields before anything goes out: a separator of the command's form, a control
// character, a character code page 1251 cannot carry or a text longer than its field
// is refused with an alert naming the field, and nothing of the write is sent.
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"

#include <functional>

using namespace ka21test;

namespace {

// Runs a table of unacceptable texts through the write methods of five pages. Each write is
// wrapped as a Write, a function that takes the access object and one text, puts the text into one
// field of the page's values and clicks. The test calls the wrappers in turn and expects a false
// return, no writing request, exactly one alert and no report of success. A closing test sends
// unusual but acceptable texts, so that the checks are also shown not to refuse too much.
class WriteRefusals : public PagesTest {
protected:
    void SetUp() override { connectNew(); }

    // The requests that write: a table row ("†"), or any of a command other than 255.
    QStringList writes() const
    {
        QStringList out;
        for (const sim::SimRequest& r : simulator.requests()) {
            // The data is decoded first so that the write mark can be compared as a character and
            // a failing test prints readable text.
            const QString text = TSingleByteCodePage::find(1251)->decode(r.data);
            // Table reads are left out because a write may begin with one, as the interval's does
            // when it fetches its row. A request of another command counts whatever it does.
            if (r.cmd != ka21codec::kTableCommand || text.startsWith(QChar(ka21codec::kWriteMark)))
                out << QStringLiteral("%1 %2").arg(r.cmd).arg(text);
        }
        return out;
    }
};

using Write = std::function<bool(TKA21Access&, const QString&)>;

const Write eik = [](TKA21Access& x, const QString& t) {
    return TKA21_Singles(x).btnSetEIKClick({QStringLiteral("123456789"), t, 0}, true);
};
const Write eikNumber = [](TKA21Access& x, const QString& t) {
    return TKA21_Singles(x).btnSetEIKClick({t, QStringLiteral("Фирма"), 0}, true);
};
// A page's write with the text typed into one field of its values.
template <class Page, class Values, class Click>
Write typedInto(QString Values::*field, Click click)
{
    // The field pointer and the click are captured by value: they are parameters of typedInto,
    // which has returned long before the Write is called.
    return [field, click](TKA21Access& x, const QString& t) {
        // A new struct for each call, so a text from one case cannot linger into the next. The
        // fields not under test keep their defaults.
        Values v;
        v.*field = t;
        Page page(x);
        // std::invoke takes a pointer to member function as well as a lambda; in both cases the
        // page comes first and the values second.
        return std::invoke(click, page, v);
    };
}

// Page is the one template argument that has to be spelled out: Values is deduced from the field
// pointer and Click from the second argument.
const Write serial = typedInto<TKA21_Fiscal>(&TKA21_FiscalValues::ledSerial, &TKA21_Fiscal::btnFiscalizeClick);
const Write cashIn = typedInto<TKA21_Fiscal>(&TKA21_CashValues::ledCashIn, &TKA21_Fiscal::btnCashInClick);
const Write invoices = typedInto<TKA21_Singles>(&TKA21_InvoiceValues::ledInvoiceEnd,
                                                [](TKA21_Singles& p, TKA21_InvoiceValues& v) { return p.btnSaveInvRangeClick(v); });
const Write params = typedInto<TKA21_Settings>(&TKA21_ParamValues::ledLogical, &TKA21_Settings::btnSetParametersClick);
const Write currency = [](TKA21Access& x, const QString& t) {
    return TKA21_Lists(x).btnSetCurrencyClick({QStringLiteral("BGN"), t, QStringLiteral("1.95583")});
};
const Write interval = typedInto<TKA21_Singles>(&TKA21_IntervalValues::ledIntervalDays, &TKA21_Singles::btnSaveIntervalClick);
const Write servicePassword = [](TKA21Access& x, const QString& t) {
    TKA21_ServiceValues v;
    v.password = t;
    // A real date is filled in, so that the password is the field at fault.
    v.dtpServiceDate = QDate(2026, 3, 1);
    return TKA21_Settings(x).btnSaveServiceClick(v);
};
const Write operatorName = [](TKA21Access& x, const QString& t) {
    // The first row is acceptable and the bad name stands in the second. A page that checked each
    // row just before sending it would already have written operator 1.
    std::vector<TKA21_Operator> rows(2);
    rows[0].ID = 1;
    rows[0].Name = QStringLiteral("Иван");
    rows[1].ID = 2;
    rows[1].Name = t;
    for (TKA21_Operator& op : rows)
        op.OldPass = op.NewPass = QStringLiteral("1234");
    return TKA21_Lists(x).btnSaveOperClick(rows);
};
const Write operatorPassword = [](TKA21Access& x, const QString& t) {
    std::vector<TKA21_Operator> rows(2);
    rows[0].ID = 1;
    rows[0].Name = QStringLiteral("Иван");
    // Operator 1 keeps its password, with old and new alike, while operator 2 changes from 2222 to
    // the text under test.
    rows[0].OldPass = rows[0].NewPass = QStringLiteral("1111");
    rows[1].ID = 2;
    rows[1].Name = QStringLiteral("Петър");
    rows[1].OldPass = QStringLiteral("2222");
    rows[1].NewPass = t;
    return TKA21_Lists(x).btnSaveOperClick(rows);
};
const Write payment = [](TKA21Access& x, const QString& t) {
    std::vector<TKA21_Payment> rows(2);
    rows[0].ID = 2;
    rows[0].Text = QStringLiteral("Карта");
    // The ID differs from the row's position on purpose: the alert for this second row says
    // "плащане 3", so payments are named by ID.
    rows[1].ID = 3;
    rows[1].Text = t;
    return TKA21_Lists(x).btnSavePaymentClick(rows);
};
const Write department = [](TKA21Access& x, const QString& t) {
    std::vector<TKA21_Department> rows(1);
    rows[0].Text = t;
    return TKA21_Lists(x).btnSetDeptClick(rows);
};
const Write itemReport = [](TKA21Access& x, const QString& t) {
    TKA21_ItemReportValues v;
    // The first number is valid, which leaves the second as the field to be refused.
    v.ledFromPLU = QStringLiteral("1");
    v.ledToPLU = t;
    return TKA21_Reports(x).btnPLUreportClick(v);
};

} // namespace

TEST_F(WriteRefusals, EveryFieldIsCheckedBeforeAnythingIsSent)
{
    // The first member labels the failure trace. The last is the alert without its "alert: "
    // prefix, which the comparison adds.
    struct Case {
        const char* what;
        Write write;
        const char16_t* text;
        const char16_t* said;
    };
    // Several lengths are just one over the limit: the serial KL0000012 has 9 characters against
    // 8, the invoice end 11 against 10, EURO 4 against 3 and the interval 100 has 3 against 2. The
    // bracketed cases hold ordinary characters: in the identifier's name "[\t]" is reported as a
    // control character, while in an operator's name the opening bracket itself is refused, even
    // in "Каса [1]".
    const Case cases[] = {
        {"identifier name smiley", eik, u"Фирма ☺", u"Полето \"Название на идент. №:\" съдържа знак, който устройството не може да изпише: \"☺\""},
        {"identifier name Chinese", eik, u"中", u"Полето \"Название на идент. №:\" съдържа знак, който устройството не може да изпише: \"中\""},
        {"identifier name comma", eik, u"Фирма, ООД", u"Полето \"Название на идент. №:\" не може да съдържа знака \",\""},
        {"identifier name tab", eik, u"Фирма\tООД", u"Полето \"Название на идент. №:\" не може да съдържа управляващ знак"},
        {"identifier name bracketed tab", eik, u"Фирма[\\t]ООД", u"Полето \"Название на идент. №:\" не може да съдържа управляващ знак"},
        {"identifier name too long", eik, u"Фирма с много дълго име за полето", u"Полето \"Название на идент. №:\" може да съдържа най-много 30 знака"},
        {"identifier comma", eikNumber, u"1234,5678", u"Полето \"Идент. № (ЕИК):\" не може да съдържа знака \",\""},
        {"serial smiley", serial, u"KL☺", u"Полето \"Сериен номер:\" съдържа знак, който устройството не може да изпише: \"☺\""},
        {"serial too long", serial, u"KL0000012", u"Полето \"Сериен номер:\" може да съдържа най-много 8 знака"},
        {"cash amount tab", cashIn, u"5\t", u"Полето \"Сума за внос:\" не може да съдържа управляващ знак"},
        {"cash amount Chinese", cashIn, u"5中", u"Полето \"Сума за внос:\" съдържа знак, който устройството не може да изпише: \"中\""},
        {"invoice end too long", invoices, u"12345678901", u"Полето \"Краен номер:\" може да съдържа най-много 10 знака"},
        {"logical number smiley", params, u"☺", u"Полето \"Логически номер:\" съдържа знак, който устройството не може да изпише: \"☺\""},
        {"logical number too long", params, u"123", u"Полето \"Логически номер:\" може да съдържа най-много 2 знака"},
        {"foreign currency too long", currency, u"EURO", u"Полето \"Чуждестранна:\" може да съдържа най-много 3 знака"},
        {"foreign currency smiley", currency, u"E☺", u"Полето \"Чуждестранна:\" съдържа знак, който устройството не може да изпише: \"☺\""},
        {"interval days separator", interval, u"1;", u"Полето \"Брой дни (1-99):\" не може да съдържа знака \";\""},
        {"interval days too long", interval, u"100", u"Полето \"Брой дни (1-99):\" може да съдържа най-много 2 знака"},
        {"service password Chinese", servicePassword, u"中", u"Полето \"Парола за промяна на дата:\" съдържа знак, който устройството не може да изпише: \"中\""},
        {"service password too long", servicePassword, u"123456789", u"Полето \"Парола за промяна на дата:\" може да съдържа най-много 8 знака"},
        {"second operator's name smiley", operatorName, u"Мария ☺", u"Полето \"Име\" (ред 2) съдържа знак, който устройството не може да изпише: \"☺\""},
        // the description's bound (10 on this model) where it is tighter than the grid's
        {"second operator's name too long", operatorName, u"Мария Иванова", u"Полето \"Име\" (ред 2) може да съдържа най-много 10 знака"},
        {"second operator's name bracketed comma", operatorName, u"А[\\2C]Б", u"Полето \"Име\" (ред 2) не може да съдържа знака \"[\""},
        {"second operator's name in brackets", operatorName, u"Каса [1]", u"Полето \"Име\" (ред 2) не може да съдържа знака \"[\""},
        {"second operator's password comma", operatorPassword, u"1,2", u"Полето \"Парола\" (ред 2) не може да съдържа знака \",\""},
        {"second operator's password too long", operatorPassword, u"123456789", u"Полето \"Парола\" (ред 2) може да съдържа най-много 8 знака"},
        {"payment text too long", payment, u"Ваучер за храна", u"Полето \"Име (плащане 3)\" може да съдържа най-много 10 знака"},
        {"department name too long", department, u"Плодове и зеленчуци, био", u"Полето \"Име (департамент 1)\" може да съдържа най-много 22 знака"},
        {"item report number smiley", itemReport, u"5☺", u"Полето \"До номер:\" съдържа знак, който устройството не може да изпише: \"☺\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, since otherwise a request or an alert of one case would be
        // counted against the next.
        simulator.clearRequests();
        messages.said.clear();
        EXPECT_FALSE(c.write(*x, QString::fromUtf16(c.text)));
        // Compared with an empty list instead of testing isEmpty, so that a failure prints the
        // requests that got out.
        EXPECT_EQ(writes(), QStringList());
        // The filter keeps the alerts and passes over other kinds of message; the comparison then
        // demands one alert with exactly this text.
        EXPECT_EQ(messages.said.filter(QStringLiteral("alert: ")), QStringList{QStringLiteral("alert: ") + QString::fromUtf16(c.said)});
        EXPECT_TRUE(messages.said.filter(QStringLiteral("успешно")).isEmpty()) << messages.said.join(u'\n').toStdString();
    }
}

// The same writes with texts the device can carry go out as they always have.
TEST_F(WriteRefusals, AcceptedTextsGoOutAsTyped)
{
    simulator.clearRequests();
    // These quotes and the number sign exist in code page 1251. The low quote is also the mark
    // that opens a table read in command 255, but inside a name sent by command 98 it is plain
    // text.
    ASSERT_TRUE(eik(*x, QStringLiteral("Фирма „Изток“ № 1")));
    EXPECT_EQ(sentText(98), QStringList{QStringLiteral("123456789,Фирма „Изток“ № 1")});
    std::vector<TKA21_Operator> ops;
    // Reading first gives the row the register's own ID and password; the request expected below
    // carries that 1111.
    ASSERT_TRUE(TKA21_Lists(*x).readOperator(ops));
    // One operator is kept, so one request is expected.
    ops.resize(1);
    // Nine characters, within the ten this model allows for an operator's name.
    ops[0].Name = QStringLiteral("Мария № 2");
    ASSERT_TRUE(TKA21_Lists(*x).btnSaveOperClick(ops));
    EXPECT_EQ(sentText(102), QStringList{QStringLiteral("1,1111,Мария № 2")});
}
