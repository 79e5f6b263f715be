#include "tools/fiscal_printer/TQuillon_Departments.h"

#include "shell/Tsdm.h"
#include "tools/common/TToolMessages.h"

#include <exception>

const QString TQuillon_Departments::kTaxGroups = QStringLiteral("АБВГДЕЖЗ");

bool TQuillon_Departments::refuse(const QString& text, const char* control)
{
    io_.messages().alert(text);
    focus = QLatin1String(control);
    return false;
}

QString TQuillon_Departments::cyrillic_TaxGroup(const QString& latin)
{
    if (latin.size() == 1 && latin[0] >= u'A' && latin[0] <= u'H')
        return QString(kTaxGroups[latin[0].unicode() - u'A']);
    return latin;
}

bool TQuillon_Departments::check_DepartmentNumber()
{
    bool ok = false;
    io_.sdm().fTmpInt = ed_DEPT_NUMB.toInt(&ok);
    if (ok && io_.sdm().fTmpInt >= 1 && io_.sdm().fTmpInt <= kMaxDepartment)
        return true;
    ed_DEPT_NUMB = QStringLiteral("1");
    return refuse(QStringLiteral("Моля подайте правилна стойност на номера на департамента!\r\n") +
                      QStringLiteral("Възможни стойности: ") + QStringLiteral("(1 - 1200)"),
                  "ed_DEPT_NUMB");
}

void TQuillon_Departments::clear_DepartmentView()
{
    ed_DEPNAME_1.clear();
    ed_DEPNAME_2.clear();
    lb_DEP_RecSum_1 = QStringLiteral("0");
    lb_DEP_TotSum_1 = QStringLiteral("0.00");
    cbx_DEPT_TOTAX = -1;
    io_.repaint();
}

bool TQuillon_Departments::read_Department()
{
    if (!io_.send(88, ed_DEPT_NUMB)) {
        io_.repaint();
        return false;
    }
    try {
        QString status, group, line1, line2, sales, sum;
        const QStringList& f = io_.fields();
        for (int i = 0; i < f.size(); ++i) {
            if (f[i].isEmpty())
                continue;
            if (i == 0) {
                status = f[i].left(1);
                group = cyrillic_TaxGroup(f[i].mid(1));
            } else if (i == 3) {
                sales = f[i];
            } else if (i == 4) {
                sum = f[i];
            } else if (i == 5) {
                const int lf = f[i].indexOf(u'\n');
                line1 = lf < 0 ? f[i] : f[i].left(lf);
                line2 = lf < 0 ? QString() : f[i].mid(lf + 1);
            } else if (i == 6) {
                line2 = f[i];
            }
        }
        if (status == QLatin1String("F")) {
            io_.messages().information(QStringLiteral("Департамент с такъв номер не е програмиран в принтера."));
            return true;
        }
        ed_DEPNAME_1 = line1;
        ed_DEPNAME_2 = line2;
        cbx_DEPT_TOTAX = group.size() == 1 ? int(kTaxGroups.indexOf(group)) : -1;
        if (!sales.isEmpty())
            lb_DEP_RecSum_1 = sales;
        if (!sum.isEmpty())
            lb_DEP_TotSum_1 = sum;
    } catch (const std::exception&) {
    }
    return true;
}

bool TQuillon_Departments::get_Department()
{
    focus.clear();
    if (!check_DepartmentNumber())
        return false;
    clear_DepartmentView();
    return read_Department();
}

bool TQuillon_Departments::check_DepartmentInput()
{
    focus.clear();
    if (!check_DepartmentNumber())
        return false;
    if (cbx_DEPT_TOTAX < 0 || cbx_DEPT_TOTAX >= kTaxGroups.size())
        return refuse(QStringLiteral("Моля подайте правилна стойност на асоциираната с департамента данъчна група!"),
                      "cbx_DEPT_TOTAX");
    if (ed_DEPNAME_1.trimmed().isEmpty())
        return refuse(QStringLiteral("Моля въведете правилна стойност на \"Поясняващ текст за департамента\"!"),
                      "ed_DEPNAME_1");
    // Line 1 is followed by line 2 after a line feed: neither may carry a control character.
    for (const auto& [text, control] : {std::pair{ed_DEPNAME_1, "ed_DEPNAME_1"}, {ed_DEPNAME_2, "ed_DEPNAME_2"}})
        for (const QChar c : text)
            if (c.category() == QChar::Other_Control)
                return refuse(QStringLiteral("Поясняващият текст за департамента не може да съдържа управляващ "
                                             "знак!"),
                              control);
    return true;
}

QString TQuillon_Departments::build_DepartmentInput() const
{
    QString input = ed_DEPT_NUMB.trimmed() + QLatin1Char(',') + kTaxGroups[cbx_DEPT_TOTAX] + QLatin1Char(',') +
        ed_DEPNAME_1.left(kLineLength).trimmed();
    if (!ed_DEPNAME_2.trimmed().isEmpty())
        input += QChar(10) + ed_DEPNAME_2.left(kLineLength).trimmed();
    return input;
}

bool TQuillon_Departments::write_Department()
{
    return io_.guarded([this] { return io_.send(87, build_DepartmentInput()); });
}

bool TQuillon_Departments::save_Department()
{
    return check_DepartmentInput() && io_.confirm() && write_Department();
}

// ---- Invoices ----------------------------------------------------------------------------

void TQuillon_Departments::clear_InvoiceView()
{
    ed_FAKTURI_START = ed_FAKTURI_END = ed_FAKTURI_CURRENT = QStringLiteral("0");
}

bool TQuillon_Departments::read_InvoiceRange()
{
    clear_InvoiceView();
    if (!io_.send(66, QString()))
        return false;
    QString* shown[] = {&ed_FAKTURI_START, &ed_FAKTURI_END, &ed_FAKTURI_CURRENT};
    const QStringList& f = io_.fields();
    for (int i = 0; i < f.size() && i < 3; ++i)
        if (!f[i].isEmpty())
            *shown[i] = f[i];
    return true;
}

bool TQuillon_Departments::check_InvoiceRangeInput()
{
    focus.clear();
    bool okStart = false, okEnd = false;
    const qint64 start = ed_FAKTURI_START.toLongLong(&okStart);
    const qint64 end = ed_FAKTURI_END.toLongLong(&okEnd);
    if (!okStart || !okEnd)
        return false;
    const QString forEnd = QStringLiteral("Моля въведете правилна стойност за край на интервала!");
    const QString forStart = QStringLiteral("Моля въведете правилна стойност за начало на интервала!");
    if (end < start)
        return refuse(QStringLiteral("Крайната стойност на интервала от допустими номера ") +
                          QStringLiteral("на фактури не може да е по-малка от началната.") + QStringLiteral("\r\n") +
                          forEnd,
                      "ed_FAKTURI_END");
    if (ed_FAKTURI_START == QLatin1String("0000000000"))
        return refuse(QStringLiteral("Началната стойност на интервала от допустими номера ") +
                          QStringLiteral("на фактури не може да е \"0000000000\".") + QStringLiteral("\r\n") +
                          forStart,
                      "ed_FAKTURI_START");
    if (end == start)
        return refuse(QStringLiteral("Крайната стойност на интервала от допустими номера ") +
                          QStringLiteral("на фактури не може да е равна на началната.") + QStringLiteral("\r\n") +
                          forEnd,
                      "ed_FAKTURI_END");
    if (ed_FAKTURI_START.size() > 10)
        return refuse(forStart, "ed_FAKTURI_START");
    if (ed_FAKTURI_END.size() > 10)
        return refuse(forEnd, "ed_FAKTURI_END");
    return true;
}

QString TQuillon_Departments::invoiceQuestion() const
{
    // The range holds both of its ends.
    const qint64 count = ed_FAKTURI_END.toLongLong() - ed_FAKTURI_START.toLongLong() + 1;
    QString text = QStringLiteral("Програмата засича, че сте задали интервал от ") + QString::number(count) +
        QStringLiteral(" допустими номера на фактура.") + QStringLiteral("\r\n");
    if (count > 100000)
        text += QStringLiteral("[повече от 100000]") + QStringLiteral("\r\n");
    text += QStringLiteral("Начален номер: ") + ed_FAKTURI_START + QStringLiteral("\r\n") +
        QStringLiteral("Краен номер: ") + ed_FAKTURI_END + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
        QStringLiteral("Сигурни ли сте, че зададения интервал е валиден?");
    return text;
}

bool TQuillon_Departments::write_InvoiceRange()
{
    return io_.guarded(
        [this] { return io_.send(66, ed_FAKTURI_START.trimmed() + QLatin1Char(',') + ed_FAKTURI_END.trimmed()); });
}

bool TQuillon_Departments::save_InvoiceRange()
{
    return check_InvoiceRangeInput() && io_.messages().question(invoiceQuestion(), false) && write_InvoiceRange();
}
