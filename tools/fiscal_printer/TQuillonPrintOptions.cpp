#include "tools/fiscal_printer/TQuillonPrintOptions.h"

#include "tools/common/TToolDecimal.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/IntegerText.h"

#include <cmath>
#include <stdexcept>

namespace {

// The list of each option, with its label's caption (for the no-selection alert).
struct TOptionList {
    char letter;
    const char* list;
    const char16_t* caption;
};

// clang-format off
const TOptionList kLists[] = {
    {'A', "cbx_FAKTURA_BATE",     u"Авт.форматиране на продажбите за фактура"},
    {'C', "cbx_AUTOCUTT",         u"Автоматично отрязване"},
    {'D', "cbx_PLYTNOST_PRNT",    u"Плътност на печат"},
    {'E', "cbx_PRINT_EURO",       u"Печат на общата сума в EUR"},
    {'N', "cbx_PRINT_DEPARTMENT", u"Печат на името на департамента"},
    {'R', "cbx_DOPRAZST",         u"Доп. разстояние между символите при завъртян печат"},
    {'T', "cbx_PRINT_DDS",        u"Отпечатване на натрупания ДДС"},
    {'X', "cbx_AVT_PULSE",        u"Авт.сигнал за отваряне на чекмедже"},
    {'L', "cbx_PRINT_LOGO_01",    u"Печат на графичното лого"},
    {'Q', "cbx_A_ILQ_Enabled",    u"Подтискане на печата"},
};

// The automatic Z-report boxes with their letters, in the order of the option text.
const std::pair<const char*, char> kAutoZBoxes[] = {
    {"chbx_GrA_p_AutoZReports", 'p'},  {"chbx_GrA_a_AutoZReports", 'a'},  {"chbx_GrA_d_AutoZReports", 'd'},
    {"chbx_GrA_N_AutoZReports", 'N'},  {"chbx_GrA_AA_AutoZReports", 'A'}, {"chbx_GrA_DD_AutoZReports", 'D'},
};
// clang-format on

const QString kBarcode = QStringLiteral("ed_BARCODEHEGHT_BUL");
const QString kRate = QStringLiteral("ed_EURO_LEV");
const QString kAutoZList = QStringLiteral("cbx_GrA_Enable_AutoZReports");

QString labelOf(const QString& list)
{
    return QStringLiteral("lb_") + list.mid(4);
}

int intOr(const QString& text, int fallback)
{
    return numtext::toInt32(text).value_or(fallback);
}

int strictInt(const QString& text)
{
    const std::optional<int> value = numtext::toInt32(text);
    if (!value)
        throw std::runtime_error(("'" + text + "' is not a valid integer value").toStdString());
    return *value;
}

} // namespace

bool TQuillonPrintOptions::autoCut() const
{
    return modelTraits(c.dm.settings().Model).autoCut;
}

void TQuillonPrintOptions::label_On(const QString& list)
{
    const QString label = labelOf(list);
    const bool on = v().index(list) == 1;
    v().setVisible(label, true);
    v().setEnabled(label, on);
}

bool TQuillonPrintOptions::read_Step(char letter)
{
    if (letter == 'C' && !autoCut()) {
        v().setEnabled(QStringLiteral("cbx_AUTOCUTT"), false);
        return true;
    }
    if (!rawPrepared(43, QStringLiteral("I") + QChar::fromLatin1(letter))) {
        if (letter == 'K') {
            v().setEnabled(QStringLiteral("cbx_UNP_FORB"), false);
            v().setEnabled(QStringLiteral("lb_UNP_FORB"), false);
            v().setIndex(QStringLiteral("cbx_UNP_FORB"), -1);
            return false;
        }
        if (letter == 'C') {
            v().setIndex(QStringLiteral("cbx_AUTOCUTT"), 0);
            label_On(QStringLiteral("cbx_AUTOCUTT"));
        }
        alert_Error();
        return false;
    }
    return read_Option(letter, output());
}

void TQuillonPrintOptions::read_EuroOption(const QString& answer)
{
    TQuillonValues& vs = v();
    const int comma = answer.indexOf(u',');
    try {
        if (comma >= 0)
            vs.setIndex(QStringLiteral("cbx_PRINT_EURO"), strictInt(answer.left(comma)));
    } catch (const std::exception& e) {
        alert_Exception(e); // the rate and its label keep what they showed; the reading goes on
        return;
    }
    vs.setText(kRate, comma >= 0 ? answer.mid(comma + 1).trimmed() : answer);
    label_On(QStringLiteral("cbx_PRINT_EURO"));
}

void TQuillonPrintOptions::read_LogoOption(const QString& answer)
{
    TQuillonValues& vs = v();
    const int comma = answer.indexOf(u',');
    const QString flag = comma >= 0 ? answer.left(comma) : answer;
    int index = 0;
    if (toInt(flag, index)) {
        vs.setIndex(QStringLiteral("cbx_PRINT_LOGO_01"), index);
        vs.setIndex(QStringLiteral("cbx_PRINT_LOGO_02"), index);
        vs.setEnabled(QStringLiteral("lb_PRINT_LOGO"), index == 1);
    }
    if (comma >= 0) {
        const QString height = answer.mid(comma + 1).trimmed();
        vs.setText(QStringLiteral("ed_GLHEIGHT_01"), height);
        vs.setText(QStringLiteral("ed_GLHEIGHT_02"), height);
    }
}

void TQuillonPrintOptions::read_LinesOption()
{
    TQuillonValues& vs = v();
    if (fieldCount() < 3)
        return; // nothing changes, the step still counts
    const int index = intOr(field(0), 0);
    vs.setIndex(QStringLiteral("cbx_A_ILQ_Enabled"), index);
    vs.setText(QStringLiteral("ed_A_ILQ_Lines"), field(1));
    vs.setText(QStringLiteral("ed_A_ILQ_Sec"), field(2));
    for (const char* l : {"lb_A_ILQ_Enabled", "lb_A_ILQ_Lines", "lb_A_ILQ_Sec"})
        vs.setEnabled(QLatin1String(l), index == 1);
}

void TQuillonPrintOptions::read_PulseOption(const QString& f0)
{
    TQuillonValues& vs = v();
    int x = 0;
    if (!toInt(f0, x))
        vs.setIndex(QStringLiteral("cbx_AVT_PULSE"), 0);
    else if (x == 0 || x == 1)
        vs.setIndex(QStringLiteral("cbx_AVT_PULSE"), 1 - x); // the device's 0 means enabled
    label_On(QStringLiteral("cbx_AVT_PULSE"));
}

void TQuillonPrintOptions::read_UnpOption(const QString& answer, const QString& f0)
{
    TQuillonValues& vs = v();
    const QString list = QStringLiteral("cbx_UNP_FORB");
    if (answer.trimmed().isEmpty()) {
        vs.setEnabled(list, false);
        vs.setEnabled(QStringLiteral("lb_UNP_FORB"), false);
        vs.setIndex(list, -1);
        return;
    }
    vs.setEnabled(list, true);
    int k = 0;
    if (!toInt(f0, k))
        vs.setIndex(list, -1);
    else if (k == 0 || k == 1)
        vs.setIndex(list, k);
    label_On(list);
}

bool TQuillonPrintOptions::read_Option(char letter, const QString& answer)
{
    TQuillonValues& vs = v();
    const QString f0 = field(0);
    switch (letter) {
    case 'A':
    case 'N':
    case 'C': {
        const QString list = letter == 'A'   ? QStringLiteral("cbx_FAKTURA_BATE")
                             : letter == 'N' ? QStringLiteral("cbx_PRINT_DEPARTMENT")
                                             : QStringLiteral("cbx_AUTOCUTT");
        vs.setIndex(list, intOr(answer, 0));
        label_On(list);
        break;
    }
    case 'B':
        vs.setText(kBarcode, answer);
        break;
    case 'D':
        vs.setIndex(QStringLiteral("cbx_PLYTNOST_PRNT"), intOr(answer, 0) >= 1 ? intOr(answer, 0) - 1 : -1);
        break;
    case 'E':
        read_EuroOption(answer);
        break;
    case 'L':
        read_LogoOption(answer);
        break;
    case 'Q':
        read_LinesOption();
        break;
    case 'R':
        vs.setIndex(QStringLiteral("cbx_DOPRAZST"), intOr(f0, 0));
        break;
    case 'T':
        vs.setIndex(QStringLiteral("cbx_PRINT_DDS"), intOr(f0, 0));
        label_On(QStringLiteral("cbx_PRINT_DDS"));
        break;
    case 'X':
        read_PulseOption(f0);
        break;
    case 'K':
        read_UnpOption(answer, f0);
        break;
    default:
        break;
    }
    return true;
}

bool TQuillonPrintOptions::read_PrintOptions()
{
    v().setEnabled(QStringLiteral("btn_Get_Quillon_Params"), false);
    repaint();
    bool ok = true;
    for (char letter : {'A', 'B', 'C', 'D', 'E', 'L', 'N', 'Q', 'R', 'T', 'X', 'K'}) {
        if (letter == 'L')
            ok = read_LogoOptions();
        else
            ok = read_Step(letter);
        if (!ok)
            break;
    }
    v().setEnabled(QStringLiteral("btn_Get_Quillon_Params"), true);
    repaint();
    return ok;
}

bool TQuillonPrintOptions::read_LogoOptions()
{
    v().setVisible(QStringLiteral("lb_GLHEIGHT_01"), true);
    for (const char* name : {"cbx_PRINT_LOGO_01", "cbx_PRINT_LOGO_02", "ed_GLHEIGHT_01", "ed_GLHEIGHT_02"})
        v().setEnabled(QLatin1String(name), true);
    return read_Step('L');
}

bool TQuillonPrintOptions::lists_Chosen(const QStringList& lists)
{
    for (const TOptionList& o : kLists) {
        const QString list = QLatin1String(o.list);
        if (!lists.contains(list) || v().index(list) >= 0)
            continue;
        refuse(QStringLiteral("Моля изберете стойност на полето:\"") + QString::fromUtf16(o.caption) +
                   QStringLiteral("\"!"),
               list);
        return false;
    }
    return true;
}

void TQuillonPrintOptions::btn_PRINTER_OPTIONSClick()
{
    int height = 0;
    if (!toInt(v().text(kBarcode), height) || height < 4) {
        refuse(QStringLiteral("Моля попълнете правилно полето:\"Височина на баркода в пиксели\"!"), kBarcode);
        v().setText(kBarcode, QStringLiteral("80"));
        return;
    }
    // As typed ("1,95583" too); more decimals than the printer keeps are refused, not cut.
    const std::optional<TToolDecimal> rate = TToolDecimal::parse(v().text(kRate));
    if (!rate || rate->compare(*TToolDecimal::parse(QStringLiteral("0.00001"))) <= 0 ||
        TToolDecimal::parse(rateText(*rate))->compare(*rate) != 0) {
        refuse(QStringLiteral("Моля попълнете правилно полето:\"Валидния курс EUR/ЛВ\"!"), kRate);
        v().setText(kRate, QStringLiteral("1.99850"));
        return;
    }
    QStringList lists;
    for (const TOptionList& o : kLists)
        if (o.letter != 'C' || autoCut())
            lists << QLatin1String(o.list);
    if (!lists_Chosen(lists))
        return;
    if (v().index(QStringLiteral("cbx_A_ILQ_Enabled")) == 1 &&
        !fieldsJoinable({{QStringLiteral("Подтискане на печата - линии"), v().text(QStringLiteral("ed_A_ILQ_Lines"))},
                         {QStringLiteral("Подтискане на печата - секунди"), v().text(QStringLiteral("ed_A_ILQ_Sec"))}}))
        return;
    if (!confirm(false))
        return;
    if (write_PrintOptions()) {
        if (raw(41, QString()))
            information(QStringLiteral("Операцията е успешна!"));
        else
            alert_Error();
    }
    if (c.host.refresh_PRINTER)
        c.host.refresh_PRINTER(true);
}

QString TQuillonPrintOptions::rateText(const TToolDecimal& rate)
{
    QString whole = rate.format(0);
    if (whole.startsWith(u'-'))
        whole.remove(0, 1);
    const int integerDigits = int(whole.size());
    return rate.format(std::clamp(8 - integerDigits, 0, 5));
}

bool TQuillonPrintOptions::write_PrintOptions()
{
    TQuillonValues& vs = v();
    int height = 0;
    toInt(vs.text(kBarcode), height);
    height = std::clamp(height, 24, 240);
    vs.setText(kBarcode, QString::number(height));
    const TToolDecimal rate = TToolDecimal::parse(vs.text(kRate)).value_or(TToolDecimal());
    auto idx = [&vs](const char* list) { return QString::number(vs.index(QLatin1String(list))); };

    QStringList texts;
    texts << QStringLiteral("A") + idx("cbx_FAKTURA_BATE") << QStringLiteral("B") + QString::number(height);
    if (autoCut())
        texts << QStringLiteral("C") + idx("cbx_AUTOCUTT");
    texts << QStringLiteral("D") + QString::number(vs.index(QStringLiteral("cbx_PLYTNOST_PRNT")) + 1)
          << QStringLiteral("E") + idx("cbx_PRINT_EURO") + QStringLiteral(",") + rateText(rate)
          << QStringLiteral("N") + idx("cbx_PRINT_DEPARTMENT") << QStringLiteral("R") + idx("cbx_DOPRAZST")
          << QStringLiteral("T") + idx("cbx_PRINT_DDS")
          << (vs.index(QStringLiteral("cbx_AVT_PULSE")) == 1 ? QStringLiteral("X0") : QStringLiteral("X1"))
          << QStringLiteral("L") + idx("cbx_PRINT_LOGO_01") + QStringLiteral(",") + vs.text(QStringLiteral("ed_GLHEIGHT_01"))
          << (vs.index(QStringLiteral("cbx_A_ILQ_Enabled")) == 1
                  ? QStringLiteral("Q1,") + vs.text(QStringLiteral("ed_A_ILQ_Lines")) + QStringLiteral(",") +
                        vs.text(QStringLiteral("ed_A_ILQ_Sec"))
                  : QStringLiteral("Q0"));
    const int k = vs.index(QStringLiteral("cbx_UNP_FORB"));
    if (k >= 0)
        texts << QStringLiteral("K") + QString::number(k);
    for (const QString& text : texts) {
        if (!raw(43, text)) {
            alert_Error();
            return false;
        }
    }
    return true;
}

void TQuillonPrintOptions::enable_LogoControls(bool on)
{
    for (const char* name : {"bbtn_BUL_73H_2", "bbtn_BUL_73H", "btn_SAVE_LOGOTOFILE", "btn_SAVE_CURRENT_LOGO",
                             "btn_SAVELOGOOPTIONS", "cbx_PRINT_LOGO_02", "ed_GLHEIGHT_02", "lb_PRINT_LOGO_02",
                             "lb_GLHEIGHT_02"})
        if (c.values.has(QLatin1String(name)))
            v().setEnabled(QLatin1String(name), on);
}

void TQuillonPrintOptions::btn_SAVELOGOOPTIONSClick()
{
    const int index = v().index(QStringLiteral("cbx_PRINT_LOGO_02"));
    if (index < 0) {
        refuse(QStringLiteral("Моля изберете стойност на полето:\"Печат на графичното лого\"!"),
               QStringLiteral("cbx_PRINT_LOGO_02"));
        return;
    }
    enable_LogoControls(false);
    repaint();
    if (!raw(43, QStringLiteral("L") + QString::number(index) + QStringLiteral(",") +
                     v().text(QStringLiteral("ed_GLHEIGHT_02"))))
        alert_Error();
    read_LogoOptions();
    enable_LogoControls(true);
    repaint();
}

void TQuillonPrintOptions::enable_AutoZBoxes(bool on)
{
    for (const auto& [box, letter] : kAutoZBoxes) {
        v().setEnabled(QLatin1String(box), on);
        if (!on)
            v().setChecked(QLatin1String(box), false);
    }
}

bool TQuillonPrintOptions::read_AutoZOptions()
{
    const QString label = QStringLiteral("lb_GrA_Enable_AutoZReports");
    if (rawPrepared(43, QStringLiteral("IH"))) {
        const QString answer = output();
        v().setEnabled(label, true);
        v().setEnabled(kAutoZList, true);
        const bool on = !answer.contains(u'0');
        v().setIndex(kAutoZList, on ? 1 : 0);
        for (const auto& [box, letter] : kAutoZBoxes) {
            v().setEnabled(QLatin1String(box), on);
            v().setChecked(QLatin1String(box), answer.contains(QChar::fromLatin1(letter)));
        }
        repaint();
        return true;
    }
    const QString failure = lastMessage();
    switch (firmwareCheck()) {
    case TFirmware::newer:
        alert(failure);
        break;
    case TFirmware::older:
        information(QString::fromUtf16(kNewerFirmware) + QStringLiteral("\r\n"));
        break;
    case TFirmware::noAnswer:
        break;
    }
    v().setEnabled(label, false);
    v().setEnabled(kAutoZList, false);
    v().setIndex(kAutoZList, -1);
    enable_AutoZBoxes(false);
    repaint();
    return false;
}

bool TQuillonPrintOptions::write_AutoZOptions()
{
    const int index = v().index(kAutoZList);
    if (index < 0) {
        refuse(QStringLiteral("Моля изберете стойност на полето:\"Автоматичен печат\"!"), kAutoZList);
        return false;
    }
    QString text = QStringLiteral("H") + QString::number(index);
    for (const auto& [box, letter] : kAutoZBoxes)
        if (v().checked(QLatin1String(box)))
            text += QChar::fromLatin1(letter);
    bool ok = rawPrepared(43, text);
    if (ok) {
        // Only a command 41 that went through makes the options stay.
        ok = checked(41, QString(), 1, true);
        if (ok && !output().isEmpty())
            ok = output().startsWith(u'P');
    }
    repaint();
    return ok;
}

void TQuillonPrintOptions::run_AutoZ(bool write)
{
    for (const char* b : {"btn_Get_IH_Options", "btn_Set_IH_Options"})
        v().setEnabled(QLatin1String(b), false);
    repaint();
    const TFirmware fw = firmwareCheck();
    if (fw == TFirmware::newer) {
        if (write ? !write_AutoZOptions() : !read_AutoZOptions())
            information(write ? QStringLiteral("Опциите не са записани правилно.")
                              : QStringLiteral("Опциите не са прочетени правилно."));
    } else if (fw == TFirmware::older) {
        information(QString::fromUtf16(kNewerFirmware) + (write ? QString() : QStringLiteral("\r\n")));
    }
    for (const char* b : {"btn_Get_IH_Options", "btn_Set_IH_Options"})
        v().setEnabled(QLatin1String(b), true);
    repaint();
}

void TQuillonPrintOptions::btn_Get_IH_OptionsClick()
{
    run_AutoZ(false);
}

void TQuillonPrintOptions::btn_Set_IH_OptionsClick()
{
    run_AutoZ(true);
}

void TQuillonPrintOptions::cbx_GrA_Enable_AutoZReportsClick()
{
    enable_AutoZBoxes(v().index(kAutoZList) == 1);
    repaint();
}
