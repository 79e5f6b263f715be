#include "tools/cash_register/ka21/TKA21_Reports.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/common/TToolMessages.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

namespace {

const QString kGroups = QStringLiteral("АБВГДЕЖЗ");

// One line of the information memo: a label padded to a width, then an output.
struct TInfoLine {
    QString label;
    int output;
    int width;
};

using TInfoTable = std::vector<TInfoLine>;

void addGroupLines(TInfoTable& t, const QString& pattern, int firstOutput, int width)
{
    for (int g = 0; g < 8; ++g)
        t.push_back({pattern.arg(kGroups.at(g)), firstOutput + g, width});
}

TInfoTable ratesTable(int dateWidth)
{
    TInfoTable t{{QStringLiteral("Последен запис:"), 1, 28}, {QStringLiteral("Разрешени ставки(АБВГДЕЖЗ):"), 3, 28}};
    addGroupLines(t, QStringLiteral("Ставка(%1):"), 4, 28);
    t.push_back({QStringLiteral("Дата:"), 12, dateWidth});
    return t;
}

TInfoTable sumsTable(const QString& word, const QString& pattern)
{
    TInfoTable t{{QStringLiteral("Брой отчети за ") + word, 1, 28}, {QStringLiteral("Брой бонове за ") + word, 2, 28}};
    addGroupLines(t, pattern, 3, 28);
    return t;
}

TInfoTable numbersTable(const QString& ram)
{
    return {{QStringLiteral("Отчет:"), 1, 28},
            {QStringLiteral("Данъчни ставки:"), 2, 28},
            {QStringLiteral("Нулиране на ") + ram + QLatin1Char(':'), 3, 28},
            {QStringLiteral("КЛЕН:"), 4, 28},
            {QStringLiteral("Дата:"), 5, 28}};
}

TInfoTable reversalTable(const QString& pattern, int width)
{
    TInfoTable t{{QStringLiteral("Брой фискални записи:"), 1, width}};
    addGroupLines(t, pattern, 2, width);
    return t;
}

const TInfoTable& olderInfoTable(int entry)
{
    static const std::vector<TInfoTable> tables{
        ratesTable(16),
        sumsTable(QStringLiteral("интервал:"), QStringLiteral("Бруто сума (%1):")),
        sumsTable(QStringLiteral("интервал:"), QStringLiteral("Нето сума (%1):")),
        sumsTable(QStringLiteral("интервал:"), QStringLiteral("ДДС сума (%1):")),
        numbersTable(QStringLiteral("РАМ")),
    };
    return tables.at(entry);
}

struct TNewerInfo {
    const char16_t* command;
    TInfoTable lines;
};

const std::vector<TNewerInfo>& newerInfo()
{
    static const std::vector<TNewerInfo> table = [] {
        TInfoTable taxValues{{QStringLiteral("Десетични знаци:"), 1, 29},
                             {QStringLiteral("Разрешени ставки(АБВГДЕЖЗ):"), 2, 28}};
        addGroupLines(taxValues, QStringLiteral("Ставка(%1):"), 3, 28);
        taxValues.push_back({QStringLiteral("Дата:"), 11, 28});
        return std::vector<TNewerInfo>{
            {u"Get_ActiveTaxes", ratesTable(28)},
            {u"Get_Sums", sumsTable(QStringLiteral("период:"), QStringLiteral("Бруто сума (%1):"))},
            {u"Get_NettoSums", sumsTable(QStringLiteral("период:"), QStringLiteral("Нето сума (%1):"))},
            {u"Get_VATSums", sumsTable(QStringLiteral("период:"), QStringLiteral("ДДС сума (%1):"))},
            {u"Get_Numbers", numbersTable(QStringLiteral("RAM"))},
            {u"Get_TaxRateValues", taxValues},
            {u"Get_ReversalTurnover", reversalTable(QStringLiteral("Сторно бруто сума (%1):"), 37)},
            {u"Get_ReversalNetoSums", reversalTable(QStringLiteral("Сторно нето сума (%1):"), 36)},
            {u"Get_ReversalVATSums", reversalTable(QStringLiteral("Сторно ДДС сума (%1):"), 35)},
        };
    }();
    return table;
}

QStringList infoLines(const TCommandsItem& c, const TInfoTable& table)
{
    QStringList lines;
    for (const TInfoLine& l : table)
        lines << l.label.leftJustified(l.width, QLatin1Char(' ')) + TKA21_Exchange::output(c, l.output);
    return lines;
}

QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

} // namespace

QStringList TKA21_Reports::fiscInfoEntries(bool newDevice)
{
    QStringList entries{QStringLiteral("Данъчни ставки за отчет"), QStringLiteral("Бруто за един или повече отчети"),
                        QStringLiteral("Нето за един или повече отчети"), QStringLiteral("ДДС за един или повече отчети"),
                        QStringLiteral("Допълнително за отчет")};
    if (newDevice)
        entries << QStringLiteral("Данъчни ставки по номер/промяна")
                << QStringLiteral("Сторно оборот за един или повече отчети")
                << QStringLiteral("Сторно нето за един или повече отчети")
                << QStringLiteral("Сторно ДДС сума за един или повече отчети");
    return entries;
}

bool TKA21_Reports::fiscInfoTakesRange(int entry)
{
    return entry != 0 && entry != 4 && entry != 5;
}

QStringList TKA21_Reports::departmentEntries()
{
    QStringList entries;
    for (int i = 1; i <= 9; ++i)
        entries << QString::number(i);
    entries << QStringLiteral("10 - Без департамент");
    return entries;
}

QStringList TKA21_Reports::stornoEntries()
{
    return {QStringLiteral("Суми по департамент"), QStringLiteral("Сторно от връщане/рекламация."),
            QStringLiteral("Сторно от операторска грешка."), QStringLiteral("Сторно от намаление на данъчната основа.")};
}

bool TKA21_Reports::endOfDay(const QString& name, const QString& input, TKA21_EndOfDayValues& v, bool z)
{
    const TToolReply reply = x_.custom(ka21cmd::kDailyClosure, input);
    if (!x_.StatusUpdate(reply))
        return false;
    const QString& answer = reply.answer;
    try {
        const auto f = [&](int n) { return TKA21_Exchange::field(answer, n, QLatin1Char(',')); };
        if (z) {
            v.lbZnumVal = answer.contains(QLatin1Char(',')) ? f(0) : QStringLiteral("0");
            bool ok = false;
            f(1).toDouble(&ok);
            if (!ok) {
                v.lbTotal = QStringLiteral("0");
                v.lbVat.fill(QStringLiteral("0.00"));
                return true;
            }
        } else {
            v.lbZnumVal = f(0);
        }
        v.lbTotal = TKA21_Exchange::hundredthsShort(f(1));
        for (int g = 0; g < 8; ++g)
            v.lbVat[g] = TKA21_Exchange::hundredthsShort(f(g + 2));
        return true;
    } catch (const std::exception& e) {
        // The Z report has always shown one blank after the colon.
        x_.messages().exceptionIn(name, (z ? QStringLiteral(" ") : QString()) + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TKA21_Reports::btnPrintXClick(TKA21_EndOfDayValues& v)
{
    return endOfDay(QStringLiteral("btnPrintXClick"), QStringLiteral("2"), v, false);
}

bool TKA21_Reports::btnPrintZClick(TKA21_EndOfDayValues& v)
{
    return endOfDay(QStringLiteral("btnPrintZClick"), QStringLiteral("0"), v, true);
}

bool TKA21_Reports::btnPrintOperReportClick()
{
    return x_.guarded(QStringLiteral("btnPrintOperReportClick"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("report_Operators"));
        return c && x_.run(*c);
    });
}

bool TKA21_Reports::btnPLUreportClick(const TKA21_ItemReportValues& v)
{
    return x_.guarded(QStringLiteral("btnPLUreportClick"), [&] {
        const QString kind = v.cbxPLUrepType == 0 ? QStringLiteral("P") : QStringLiteral("S");
        const bool whole = v.ledFromPLU == QLatin1String("0") || v.ledToPLU == QLatin1String("0");
        const bool byGroup = !whole && v.ledItemsRepGrp != QLatin1String("0");
        TCommandsItem* c = x_.named(whole     ? QStringLiteral("report_Items")
                                    : byGroup ? QStringLiteral("Items_InRangeByGroup")
                                              : QStringLiteral("Items_InRange"));
        if (!c)
            return false;
        TKA21_Exchange::setInput(*c, 0, kind);
        if (!whole) {
            TKA21_Exchange::setInput(*c, 1, v.ledFromPLU);
            TKA21_Exchange::setInput(*c, 2, v.ledToPLU);
        }
        if (byGroup)
            TKA21_Exchange::setInput(*c, 3, v.ledItemsRepGrp);
        return x_.run(*c);
    });
}

bool TKA21_Reports::btnGrpDeptReportClick(TKA21_DepartmentValues& v)
{
    return x_.guarded(QStringLiteral("btnGrpDeptReportClick"), [&] {
        // The older models' descriptions hold the department information as 88/0/0 or,
        // in series B, as "Get_DepartmentInfo" 88/0/1.
        TCommandsItem* c = x_.byCode(ka21cmd::kDepartmentSums, 0, 0);
        if (!c)
            c = x_.named(QStringLiteral("Get_DepartmentInfo"));
        if (!c) {
            x_.messages().alert(QStringLiteral("Описанието на модела няма команда за информация по департамент: "
                                               "отчетът не може да бъде получен."));
            return false;
        }
        TKA21_Exchange::setInput(*c, 0, v.cbxDepartmentNum);
        if (!x_.run(*c))
            return false;
        if (TKA21_Exchange::output(*c, 0) != QLatin1String("P")) {
            x_.showInfo(QStringLiteral("Няма данни за този департамент."));
            return false;
        }
        v.lbDeptVAT = TKA21_Exchange::output(*c, 1);
        v.lbGrpDeptSales = TKA21_Exchange::output(*c, 3);
        v.lbGrpDeptTurnover = TKA21_Exchange::output(*c, 5);
        v.lbGrpDeptName = TKA21_Exchange::output(*c, 6);
        return true;
    });
}

bool TKA21_Reports::btnGrpDeptReportNewClick(TKA21_DepartmentValues& v)
{
    return x_.guarded(QStringLiteral("btnGrpDeptReportNewClick"), [&] {
        if (v.cbxStornoType < 0)
            return false;
        const QString department = QString::number(v.cbx1 + 1);
        TCommandsItem* c = nullptr;
        if (v.cbxStornoType == 0) {
            c = x_.named(QStringLiteral("Get_DepartmentInfo"));
            if (!c)
                return false;
            TKA21_Exchange::setInput(*c, 0, department);
        } else {
            c = x_.named(QStringLiteral("Get_Department_StornoInfo"));
            if (!c || !TKA21_Exchange::setInput(*c, QStringLiteral("DepartmentNumber"), department) ||
                !TKA21_Exchange::setInput(*c, QStringLiteral("Storno_Type"), QString::number(v.cbxStornoType)))
                return false;
        }
        if (!x_.run(*c))
            return false;
        if (TKA21_Exchange::output(*c, 0) != QLatin1String("P")) {
            x_.showInfo(QStringLiteral("Няма данни за този департамент."));
            return false;
        }
        v.lbDeptVATnew = TKA21_Exchange::output(*c, 1);
        v.lbCntSalesReceiptDepartment = TKA21_Exchange::output(*c, 2);
        v.lbNewDeptReceiptSum = TKA21_Exchange::output(*c, 3);
        v.lbCntSalesDepartment = TKA21_Exchange::output(*c, 4);
        v.lbNewDeptTotal = TKA21_Exchange::output(*c, 5);
        v.lbGrpDeptNameNew = TKA21_Exchange::output(*c, 6);
        return true;
    });
}

bool TKA21_Reports::btnFMbyNumberClick(const TKA21_FiscalReportValues& v)
{
    return x_.guarded(QStringLiteral("btnFMbyNumberClick"), [&] {
        TCommandsItem* c = x_.named(v.cbxFMnumType == 0 ? QStringLiteral("FMByNumRange_Short")
                                                        : QStringLiteral("report_FMByNumRange"));
        if (!c || !TKA21_Exchange::setInput(*c, QStringLiteral("StartNumber"), v.ledFromFmNumber) ||
            !TKA21_Exchange::setInput(*c, QStringLiteral("EndNumber"), v.ledToFmNumber))
            return false;
        return x_.run(*c);
    });
}

bool TKA21_Reports::btnFMrepDateClick(const TKA21_FiscalReportValues& v)
{
    return x_.guarded(QStringLiteral("btnFMrepDateClick"), [&] {
        if (x_.dateRefused(v.dtpFromFMdate) || x_.dateRefused(v.dtpToFMdate))
            return false;
        TCommandsItem* c = x_.named(v.cbxFMrepType == 1 ? QStringLiteral("report_FMByDateRange")
                                                        : QStringLiteral("FMByDateRange_Short"));
        if (!c || !TKA21_Exchange::setInput(*c, QStringLiteral("FromDate"), ddmmyy(v.dtpFromFMdate)) ||
            !TKA21_Exchange::setInput(*c, QStringLiteral("ToDate"), ddmmyy(v.dtpToFMdate)))
            return false;
        return x_.run(*c);
    });
}

bool TKA21_Reports::btnGetFiscInfoClick(TKA21_FiscalInfoValues& v)
{
    if (x_.NewDevice)
        return newDeviceInfo(v);
    return x_.guarded(QStringLiteral("btnGetFiscInfoClick"), [&] {
        if (v.cbxFiscInfo < 0 || v.cbxFiscInfo > 4)
            return false;
        TCommandsItem* c = x_.byCode(ka21cmd::kFiscalEntry, std::uint16_t(v.cbxFiscInfo), 0);
        if (!c)
            return false;
        TKA21_Exchange::setInput(*c, 0, v.ledFromZNum);
        if (v.cbxFiscInfo >= 1 && v.cbxFiscInfo <= 3)
            TKA21_Exchange::setInput(*c, 2, v.ledToZNum);
        if (!x_.run(*c))
            return false;
        if (TKA21_Exchange::output(*c, 0) != QLatin1String("P")) {
            x_.showInfo(QStringLiteral("Няма данни за отчета"));
            return false;
        }
        v.mmoFiscInfo = infoLines(*c, olderInfoTable(v.cbxFiscInfo));
        return true;
    });
}

bool TKA21_Reports::newDeviceInfo(TKA21_FiscalInfoValues& v)
{
    return x_.guarded(QStringLiteral("newDeviceInfo"), [&] {
        if (v.cbxFiscInfo < 0 || v.cbxFiscInfo >= int(newerInfo().size()))
            return false;
        const TNewerInfo& info = newerInfo()[v.cbxFiscInfo];
        TCommandsItem* c = x_.named(QString::fromUtf16(info.command));
        if (!c)
            return false;
        const bool range = fiscInfoTakesRange(v.cbxFiscInfo);
        TKA21_Exchange::setInput(*c, 0, v.ledFromZNum);
        if (range)
            TKA21_Exchange::setInput(*c, 2, v.ledToZNum);
        if (!x_.run(*c))
            return false;
        if (TKA21_Exchange::output(*c, 0) != QLatin1String("P")) {
            x_.showInfo(range ? QStringLiteral("Няма данни или неправилни стойности за начало и край на интервала.")
                              : QStringLiteral("Няма данни или неправилна стойност за търсене."));
            return false;
        }
        v.mmoFiscInfo = infoLines(*c, info.lines);
        return true;
    });
}

bool TKA21_Reports::btnPrintDiagClick()
{
    return x_.guarded(QStringLiteral("btnPrintDiag1Click"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("Print_Diagnostic_0"));
        return c && x_.run(*c);
    });
}
