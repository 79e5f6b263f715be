// Answers that are no rows of the list or settings pages: too few fields, letters
// where a number stands, numbers past their range. Each read fails with a Bulgarian
// text naming the table and row, and none reports the data saved.
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"

#include <algorithm>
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
    using Read = std::function<bool(TKA21Access&)>;
    const Read departments = [](TKA21Access& x) {
        std::vector<TKA21_Department> rows;
        return TKA21_Lists(x).readDepartment(rows);
    };
    const Read payments = [](TKA21Access& x) {
        std::vector<TKA21_Payment> rows;
        return TKA21_Lists(x).readPaymentsNew(rows);
    };
    const Read params = [](TKA21Access& x) {
        TKA21_ParamValues v;
        return TKA21_Settings(x).readParamsTab(v);
    };
    const Read format = [](TKA21Access& x) {
        TKA21_FormatValues v;
        return TKA21_Settings(x).readBONFormat(v);
    };
    const Read service = [](TKA21Access& x) {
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

namespace {

// A read of the report pages; `kept` tells whether what the page showed stayed.
struct ReportRead {
    const char* what;
    std::uint16_t cmd;
    QByteArray good; // an answer the page takes
    int firstNumber; // the field (at ",") where a number stands
    std::function<bool(TKA21Access&, bool&)> read;
};

QString shownOf(const TKA21_EndOfDayValues& v)
{
    return QStringList{v.lbZnumVal, v.lbTotal, QStringList(v.lbVat.begin(), v.lbVat.end()).join(u' ')}.join(u'|');
}

bool readEndOfDay(TKA21Access& x, bool& kept, bool z)
{
    TKA21_EndOfDayValues v;
    v.lbZnumVal = QStringLiteral("7"); // what the page showed before
    const QString before = shownOf(v);
    const bool ok = z ? TKA21_Reports(x).btnPrintZClick(v) : TKA21_Reports(x).btnPrintXClick(v);
    kept = shownOf(v) == before;
    return ok;
}

bool readDepartment(TKA21Access& x, bool& kept)
{
    TKA21_DepartmentValues v;
    v.cbx1 = 2;
    v.lbNewDeptTotal = QStringLiteral("shown before");
    const auto shown = [&v] {
        return QStringList{v.lbDeptVATnew,         v.lbCntSalesReceiptDepartment, v.lbNewDeptReceiptSum,
                           v.lbCntSalesDepartment, v.lbNewDeptTotal,              v.lbGrpDeptNameNew};
    };
    const QStringList before = shown();
    const bool ok = TKA21_Reports(x).btnGrpDeptReportNewClick(v);
    kept = shown() == before;
    return ok;
}

bool readFiscalInfo(TKA21Access& x, bool& kept, int entry)
{
    TKA21_FiscalInfoValues v;
    v.cbxFiscInfo = entry;
    v.mmoFiscInfo = QStringList{QStringLiteral("shown before")};
    const bool ok = TKA21_Reports(x).btnGetFiscInfoClick(v);
    kept = v.mmoFiscInfo == QStringList{QStringLiteral("shown before")};
    return ok;
}

// The garbage forms of an answer, made from a good one.
struct Garbage {
    const char* form;
    bool descriptionReads; // whether it is garbage for a read of a description command too
    std::function<QByteArray(const ReportRead&)> make;
};

QByteArray withField(const ReportRead& r, const QByteArray& value)
{
    QByteArrayList f = r.good.split(',');
    f[r.firstNumber] = value;
    return f.join(',');
}

} // namespace

// The end-of-day reports and the information reads of the report pages: an answer too
// short or too long, a letter or a 20-digit number where a number stands, an empty
// answer or a NUL in each field. Each read ends with one Bulgarian alert naming what
// failed, never a success, and the page keeps what it showed.
TEST_F(GarbageReads, ReportReadsSayWhatFailedAndKeepThePage)
{
    const ReportRead reads[] = {
        {"X report", 69, "12,987,150,25,0,0,0,0,0,812", 1, [](TKA21Access& x, bool& k) { return readEndOfDay(x, k, false); }},
        {"Z report", 69, "13,987,150,25,0,0,0,0,0,812", 3, [](TKA21Access& x, bool& k) { return readEndOfDay(x, k, true); }},
        {"department", 88, "PB,3,4.50,12,54.00,Отдел 3", 3, readDepartment},
        {"fiscal sums", 114, "P,5,9,101,102,103,104,105,106,107,108", 2,
         [](TKA21Access& x, bool& k) { return readFiscalInfo(x, k, 1); }},
        {"fiscal numbers", 114, "P,5,6,7,8,010124", 1, [](TKA21Access& x, bool& k) { return readFiscalInfo(x, k, 4); }},
    };
    const Garbage forms[] = {
        {"too few fields", true, [](const ReportRead& r) { return r.good.left(r.good.indexOf(',', r.good.indexOf(',') + 1)); }},
        {"80 fields", false, [](const ReportRead& r) { return r.good + QByteArray(",1").repeated(80 - int(r.good.count(',')) - 1); }},
        {"a letter for a number", true, [](const ReportRead& r) { return withField(r, "1x"); }},
        {"a 20-digit number", true, [](const ReportRead& r) { return withField(r, "12345678901234567890"); }},
        {"an empty answer", true, [](const ReportRead&) { return QByteArray(); }},
        {"a NUL in each field", true, [](const ReportRead& r) {
             QByteArrayList f = r.good.split(',');
             for (QByteArray& v : f)
                 v.insert(1, '\0');
             return f.join(',');
         }},
    };
    for (const ReportRead& r : reads) {
        SCOPED_TRACE(r.what);
        // the good answer is taken
        simulator.setAnswer(r.cmd, cp1251(QString::fromUtf8(r.good)));
        device->setFallback({});
        bool kept = true;
        messages.said.clear();
        ASSERT_TRUE(r.read(*x, kept)) << messages.said.join(u'\n').toStdString();
        EXPECT_FALSE(kept);
        for (const Garbage& g : forms) {
            if (r.cmd != 69 && !g.descriptionReads)
                continue; // a description's read takes its outputs and leaves what follows them
            SCOPED_TRACE(g.form);
            simulator.setAnswer(r.cmd, g.make(r));
            device->setFallback({});
            messages.said.clear();
            const QByteArray answer = g.make(r);
            const QByteArray total = answer.split(',').value(1);
            const bool totalIsNumber =
                !total.isEmpty() && std::all_of(total.begin(), total.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (QLatin1String(r.what) == QLatin1String("Z report") && !totalIsNumber) {
                // A Z report without its sums (no total that is a number) is printed all
                // the same: it shows zero sums and says nothing.
                EXPECT_TRUE(r.read(*x, kept));
                EXPECT_TRUE(messages.said.isEmpty()) << messages.said.join(u'\n').toStdString();
                continue;
            }
            EXPECT_FALSE(r.read(*x, kept));
            EXPECT_TRUE(kept);
            ASSERT_EQ(messages.said.size(), 1) << messages.said.join(u'\n').toStdString();
            const QString said = messages.said.first();
            EXPECT_TRUE(said.startsWith(QStringLiteral("alert: Грешен отговор за "))) << said.toStdString();
            EXPECT_FALSE(said.contains(QStringLiteral("valid"))) << said.toStdString();
            EXPECT_FALSE(said.contains(QChar(0))) << said.toStdString();
        }
    }
}
