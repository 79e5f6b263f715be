// Answers that are no rows of the list or settings pages: too few fields, letters
// where a number stands, numbers past their range. Each read fails with a Bulgarian
// text naming the table and row, and none reports the data saved.
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"

#include <functional>

using namespace ka21test;

namespace {

class GarbageReads : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
};

} // namespace

TEST_F(GarbageReads, SayWhatFailedAndWhere)
{
    using Read = std::function<bool(TKA21_Exchange&)>;
    const Read departments = [](TKA21_Exchange& x) {
        std::vector<TKA21_Department> rows;
        return TKA21_Lists(x).readDepartment(rows);
    };
    const Read payments = [](TKA21_Exchange& x) {
        std::vector<TKA21_Payment> rows;
        return TKA21_Lists(x).readPaymentsNew(rows);
    };
    const Read params = [](TKA21_Exchange& x) {
        TKA21_ParamValues v;
        return TKA21_Settings(x).readParamsTab(v);
    };
    const Read format = [](TKA21_Exchange& x) {
        TKA21_FormatValues v;
        return TKA21_Settings(x).readBONFormat(v);
    };
    const Read service = [](TKA21_Exchange& x) {
        TKA21_ServiceValues v;
        return TKA21_Settings(x).readServiceTab(v, true);
    };
    struct Case {
        const char* what;
        int table, row;
        QByteArray data;
        Read read;
        const char16_t* said; // a part of the alert
    };
    const Case cases[] = {
        {"department's group a letter", 8, 2, "Отдел 2;x;150;", departments, u"таблица 8, ред 2: поле 4: \"x\" не е цяло число"},
        {"department's group of 20 digits", 8, 3, "Отдел 3;12345678901234567890;150;", departments, u"таблица 8, ред 3: поле 4"},
        {"department's price empty", 8, 1, "Отдел 1;1;", departments, u"таблица 8, ред 1: \"\" не е число"},
        {"department row with one field", 8, 1, "Отдел", departments, u"таблица 8, ред 1: 3 полета вместо 5"},
        {"payment row too short", 3, 4, "Карта;", payments, u"таблица 3, ред 4: 4 полета вместо 5"},
        {"payment kind a letter", 21, 1, "0;1;5;0;0;0;0;0;0;1;x;0;0;0;1;2;3;4;5;", payments, u"таблица 21, ред 1, поле 13: \"x\" не е цяло число"},
        {"parameters row too short", 1, 1, "1;0;", params, u"таблица 1, ред 1: 5 полета вместо 18"},
        {"periodic reports a letter", 1, 1, "1;0;0;0;0;0;0;0;0;0;0;0;y;0;0;0;0;", params, u"таблица 1, ред 1, поле 15: \"y\" не е цяло число"},
        {"periodic reports of 20 digits", 1, 1, "1;0;0;0;0;0;0;0;0;0;0;0;99999999999999999999;0;0;0;0;", params, u"таблица 1, ред 1, поле 15"},
        {"receipt format too short", 5, 1, "1;0;", format, u"таблица 5, ред 1: 5 полета вместо 11"},
        {"service row too short", 19, 1, "310299;a;", service, u"таблица 19, ред 1: 5 полета вместо 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QByteArray> seeded = data->tables().row(c.table, c.row);
        data->tables().setRow(c.table, c.row, cp1251(QString::fromUtf8(c.data)));
        messages.said.clear();
        EXPECT_FALSE(c.read(*x));
        const QString said = messages.said.join(u'\n');
        EXPECT_TRUE(said.contains(QStringLiteral("Грешен отговор за "))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf16(c.said))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Данните за записани успешно."))) << said.toStdString();
        if (seeded)
            data->tables().setRow(c.table, c.row, *seeded);
        else
            data->tables().removeRow(c.table, c.row);
    }
}
