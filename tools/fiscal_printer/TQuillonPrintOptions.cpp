/*
 * Moves the print, logo and automatic Z-report options between the shared page data and the
 * printer, as short texts of one command. Reading sends "I" plus a letter and lets a parser for
 * that letter fill the data; a value that cannot be understood is reported and mostly leaves the
 * old one standing. Writing checks the data first, builds the texts and sends them in order until
 * one fails. The switches command must follow a successful write for the settings to stay. The
 * logo option is held in both the print and the logo data, so a reading updates the two together.
 */
#include "tools/fiscal_printer/TQuillonPrintOptions.h"

#include "tools/common/TToolDecimal.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/IntegerText.h"

#include <algorithm>
#include <cmath>

namespace command = quillon::command;

namespace {

using TData = TQuillonPrintOptionsData;

// The lists that must have a selection before a write, with their label's caption
// (for the no-selection alert).
struct TOptionList {
    TData::TList list;
    const char16_t* caption;
};

// clang-format off
const TOptionList kLists[] = {
    {TData::kInvoice,    u"Авт.форматиране на продажбите за фактура"},
    {TData::kAutoCut,    u"Автоматично отрязване"},
    {TData::kDensity,    u"Плътност на печат"},
    {TData::kEuro,       u"Печат на общата сума в EUR"},
    {TData::kDepartment, u"Печат на името на департамента"},
    {TData::kSpacing,    u"Доп. разстояние между символите при завъртян печат"},
    {TData::kVat,        u"Отпечатване на натрупания ДДС"},
    {TData::kPulse,      u"Авт.сигнал за отваряне на чекмедже"},
    {TData::kLogo,       u"Печат на графичното лого"},
    {TData::kSuppress,   u"Подтискане на печата"},
};

// The letters of the automatic Z-report boxes, in the order of the option text.
const char kAutoZLetters[] = {'p', 'a', 'd', 'N', 'A', 'D'};
// clang-format on

int intOr(const QString& text, int fallback)
{
    return numtext::toInt32(text).value_or(fallback);
}

// The height and count fields take digits alone.
bool digitsOnly(const QString& text)
{
    // Empty text fails, and so do signs, spaces and decimal points.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

} // namespace

bool TQuillonPrintOptions::autoCut() const
{
    // Depends on the model in the settings, and is asked anew at each use. The reading, the
    // selection check and the write must agree on it, or a model without a cutter would be sent
    // the C option.
    return modelTraits(c.dm.settings().Model).autoCut;
}

TQuillonOptionList& TQuillonPrintOptions::list(int which)
{
    return c.printOptions.lists[std::size_t(which)];
}

void TQuillonPrintOptions::label_On(int which)
{
    TQuillonOptionList& l = list(which);
    l.labelOn = l.index == 1;
}

void TQuillonPrintOptions::unp_Off()
{
    TQuillonOptionList& unp = list(TData::kUnp);
    // Index -1 is also what makes write_PrintOptions leave the K option out.
    unp = TQuillonOptionList{-1, false, false};
}

bool TQuillonPrintOptions::read_Step(char letter)
{
    // Counts as a successful step without sending anything, so the reading goes on to the next
    // letter.
    if (letter == 'C' && !autoCut()) {
        list(TData::kAutoCut).on = false;
        return true;
    }
    if (!rawPrepared(command::kOptions, QStringLiteral("I") + QChar::fromLatin1(letter))) {
        // A refused K gives no alert, as the option is simply marked unavailable. It still returns
        // false, but K is last in the reading order, so no other option is lost by it.
        if (letter == 'K') {
            unp_Off();
            return false;
        }
        if (letter == 'C') {
            list(TData::kAutoCut).index = 0;
            label_On(TData::kAutoCut);
        }
        alert_Error();
        return false;
    }
    return read_Option(letter, output());
}

void TQuillonPrintOptions::answer_Refused(const char16_t* caption, const QString& answer)
{
    alert(QStringLiteral("Принтерът върна неразбираема стойност за полето \"%1\": \"%2\". Полето не е променено.")
              .arg(QString::fromUtf16(caption), answer));
}

void TQuillonPrintOptions::read_EuroOption(const QString& answer)
{
    const int comma = answer.indexOf(u',');
    int index = 0;
    // "1,1.95583" gives choice 1 and rate 1.95583. Without a comma the whole answer is taken as
    // the rate and the list keeps its choice.
    if (comma >= 0 && !toInt(answer.left(comma), index)) {
        answer_Refused(u"Печат на общата сума в EUR", answer.left(comma)); // the reading goes on
        return;
    }
    const QString rate = comma >= 0 ? answer.mid(comma + 1).trimmed() : answer;
    // Both parts are checked before either is stored, so a bad rate leaves the list's choice
    // unchanged too.
    if (!TToolDecimal::parse(rate)) {
        answer_Refused(u"Валидния курс EUR/ЛВ", rate);
        return;
    }
    if (comma >= 0)
        list(TData::kEuro).index = index;
    c.printOptions.rate = rate;
    label_On(TData::kEuro);
}

void TQuillonPrintOptions::read_LogoOption(const QString& answer)
{
    const int comma = answer.indexOf(u',');
    const QString flag = comma >= 0 ? answer.left(comma) : answer;
    const QString height = comma >= 0 ? answer.mid(comma + 1).trimmed() : QString();
    int index = 0;
    // "1,96" gives choice 1 and height 96; "1" alone sets the choice and keeps the height. A bad
    // height rejects the whole answer, choice included.
    if (!toInt(flag, index)) {
        answer_Refused(u"Печат на графичното лого", flag);
        return;
    }
    if (comma >= 0 && !digitsOnly(height)) {
        answer_Refused(u"Височина на графичното лого", height);
        return;
    }
    list(TData::kLogo).index = index;
    // The logo page has its own copy of the choice and the height; both copies must change here or
    // the two pages would disagree.
    c.logo.print = index;
    list(TData::kLogo).labelOn = index == 1;
    if (comma >= 0) {
        c.printOptions.logoHeight = height;
        c.logo.height = height;
    }
}

void TQuillonPrintOptions::read_LinesOption()
{
    if (fieldCount() < 3)
        return; // nothing changes, the step still counts
    if (!digitsOnly(field(1))) {
        answer_Refused(u"Подтискане на печата - линии", field(1));
        return;
    }
    if (!digitsOnly(field(2))) {
        answer_Refused(u"Подтискане на печата - секунди", field(2));
        return;
    }
    TQuillonOptionList& suppress = list(TData::kSuppress);
    // An unreadable first field becomes 0, unlike the lines and seconds above, which reject the
    // whole answer.
    suppress.index = intOr(field(0), 0);
    c.printOptions.lines = field(1);
    c.printOptions.seconds = field(2);
    suppress.labelOn = suppress.index == 1;
}

void TQuillonPrintOptions::read_PulseOption(const QString& f0)
{
    int x = 0;
    // The device's sense is the reverse of the list's: "0" selects item 1 and "1" selects item 0.
    // Unreadable text selects item 0, while another number, such as 5, leaves the choice alone.
    if (!toInt(f0, x))
        list(TData::kPulse).index = 0;
    else if (x == 0 || x == 1)
        list(TData::kPulse).index = 1 - x; // the device's 0 means enabled
    label_On(TData::kPulse);
}

void TQuillonPrintOptions::read_UnpOption(const QString& answer, const QString& f0)
{
    // An empty answer is treated like a refusal of the command: the list goes off with nothing
    // chosen.
    if (answer.trimmed().isEmpty()) {
        unp_Off();
        return;
    }
    TQuillonOptionList& unp = list(TData::kUnp);
    unp.on = true;
    int k = 0;
    // Unreadable text leaves the list enabled but unchosen, so a later write skips K. A number
    // other than 0 or 1 keeps the earlier choice.
    if (!toInt(f0, k))
        unp.index = -1;
    else if (k == 0 || k == 1)
        unp.index = k;
    label_On(TData::kUnp);
}

bool TQuillonPrintOptions::read_Option(char letter, const QString& answer)
{
    // field() does not look at the answer parameter, so this method has to run straight after the
    // command that fetched the answer, before another exchange.
    const QString f0 = field(0);
    switch (letter) {
    case 'A':
    case 'N':
    case 'C': {
        const int which = letter == 'A' ? TData::kInvoice : letter == 'N' ? TData::kDepartment : TData::kAutoCut;
        list(which).index = intOr(answer, 0);
        label_On(which);
        break;
    }
    case 'B':
        if (digitsOnly(answer))
            c.printOptions.barcode = answer;
        else
            answer_Refused(u"Височина на баркода в пиксели", answer);
        break;
    case 'D':
        // The printer counts densities from 1 and the list from 0: "3" selects item 2. Zero or
        // unreadable text leaves -1, which lists_Chosen refuses before a write.
        list(TData::kDensity).index = intOr(answer, 0) >= 1 ? intOr(answer, 0) - 1 : -1;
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
        list(TData::kSpacing).index = intOr(f0, 0);
        break;
    case 'T':
        list(TData::kVat).index = intOr(f0, 0);
        label_On(TData::kVat);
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
    // True even when a value was refused with an alert: one odd answer does not stop the reading
    // of the remaining options. False comes from read_Step, when the command itself fails.
    return true;
}

bool TQuillonPrintOptions::read_PrintOptions()
{
    // Set and painted before the first exchange so the page shows a reading in progress; the break
    // on failure still passes through the reset below.
    c.printOptions.reading = true;
    repaint();
    bool ok = true;
    for (char letter : {'A', 'B', 'C', 'D', 'E', 'L', 'N', 'Q', 'R', 'T', 'X', 'K'}) {
        // The logo goes through read_LogoOptions, which also enables its controls on both pages
        // before asking for the value.
        if (letter == 'L')
            ok = read_LogoOptions();
        else
            ok = read_Step(letter);
        if (!ok)
            break;
    }
    c.printOptions.reading = false;
    repaint();
    return ok;
}

bool TQuillonPrintOptions::read_LogoOptions()
{
    list(TData::kLogo).on = true;
    c.printOptions.logoHeightOn = true;
    c.logo.optionOn = true;
    return read_Step('L');
}

void TQuillonPrintOptions::refuse_Field(const QString& text, int field)
{
    alert(text);
    c.printOptions.refused = field;
}

bool TQuillonPrintOptions::chosen(int index, const char16_t* caption)
{
    if (index >= 0)
        return true;
    alert(QStringLiteral("Моля изберете стойност на полето:\"") + QString::fromUtf16(caption) + QStringLiteral("\"!"));
    return false;
}

bool TQuillonPrintOptions::lists_Chosen()
{
    for (const TOptionList& o : kLists) {
        // The cutter's list is skipped for a model without one, where a missing selection must not
        // block the write.
        if ((o.list == TData::kAutoCut && !autoCut()) || chosen(list(o.list).index, o.caption))
            continue;
        c.printOptions.refused = o.list;
        return false;
    }
    return true;
}

bool TQuillonPrintOptions::typed_Fields()
{
    TData& d = c.printOptions;
    int height = 0;
    // Checks run in the order barcode, rate, lists, lines and seconds, and stop at the first
    // refusal. A refused barcode or rate is replaced with a usable default after the alert.
    if (!toInt(d.barcode, height) || height < 4) {
        refuse_Field(QStringLiteral("Моля попълнете правилно полето:\"Височина на баркода в пиксели\"!"),
                     TData::kBarcode);
        d.barcode = QStringLiteral("80");
        return false;
    }
    // As typed ("1,95583" too); more decimals than the printer keeps are refused, not cut.
    const std::optional<TToolDecimal> rate = TToolDecimal::parse(d.rate);
    // The rate must exceed 0.00001 and survive being turned into the printer's form and back.
    // "1.955831" comes back as 1.95583, which differs, so it is refused; "1.9558" comes back equal
    // and passes.
    if (!rate || rate->compare(*TToolDecimal::parse(QStringLiteral("0.00001"))) <= 0 ||
        TToolDecimal::parse(rateText(*rate))->compare(*rate) != 0) {
        refuse_Field(QStringLiteral("Моля попълнете правилно полето:\"Валидния курс EUR/ЛВ\"!"), TData::kRate);
        d.rate = QStringLiteral("1.99850");
        return false;
    }
    if (!lists_Chosen())
        return false;
    // Lines and seconds matter when suppression is on; otherwise the write sends "Q0" without
    // them, so their content is not checked.
    return list(TData::kSuppress).index != 1 ||
        fieldsJoinable({{QStringLiteral("Подтискане на печата - линии"), d.lines},
                        {QStringLiteral("Подтискане на печата - секунди"), d.seconds}});
}

void TQuillonPrintOptions::btn_PRINTER_OPTIONSClick()
{
    c.printOptions.refused = -1;
    if (!typed_Fields() || !confirm(false))
        return;
    // Success is reported after both the options and the switches command have gone through. A
    // failed write has already shown its own error.
    if (write_PrintOptions()) {
        if (raw(command::kSwitches, QString()))
            information(QStringLiteral("Операцията е успешна!"));
        else
            alert_Error();
    }
    // Runs after a failed write as well, since some options may have been set before the failure
    // and the page should show what the printer holds.
    if (c.host.refresh_PRINTER)
        c.host.refresh_PRINTER(true);
}

QString TQuillonPrintOptions::rateText(const TToolDecimal& rate)
{
    QString whole = rate.format(0);
    if (whole.startsWith(u'-'))
        whole.remove(0, 1);
    // The whole part uses up the eight digits first. 1.95583 has one whole digit, so up to seven
    // decimals would fit and five are kept; 12345.678 has five, which leaves three; with eight or
    // more none are left.
    const int integerDigits = int(whole.size());
    return rate.format(std::clamp(8 - integerDigits, 0, 5));
}

bool TQuillonPrintOptions::write_PrintOptions()
{
    TData& d = c.printOptions;
    int height = 0;
    toInt(d.barcode, height);
    // Narrower than the check in typed_Fields, which accepts 4 and up: a typed 10 is written as 24
    // and 300 as 240. The value goes back into the data so the page shows what was sent.
    height = std::clamp(height, 24, 240);
    d.barcode = QString::number(height);
    const TToolDecimal rate = TToolDecimal::parse(d.rate).value_or(TToolDecimal());
    auto idx = [this](int which) { return QString::number(list(which).index); };

    QStringList texts;
    texts << QStringLiteral("A") + idx(TData::kInvoice) << QStringLiteral("B") + QString::number(height);
    if (autoCut())
        texts << QStringLiteral("C") + idx(TData::kAutoCut);
    // Undoes the conversions made when reading: density item 2 is sent as "D3", and the pulse
    // list's item 1 as "X0".
    texts << QStringLiteral("D") + QString::number(list(TData::kDensity).index + 1)
          << QStringLiteral("E") + idx(TData::kEuro) + QStringLiteral(",") + rateText(rate)
          << QStringLiteral("N") + idx(TData::kDepartment) << QStringLiteral("R") + idx(TData::kSpacing)
          << QStringLiteral("T") + idx(TData::kVat)
          << (list(TData::kPulse).index == 1 ? QStringLiteral("X0") : QStringLiteral("X1"))
          << QStringLiteral("L") + idx(TData::kLogo) + QStringLiteral(",") + d.logoHeight
          << (list(TData::kSuppress).index == 1 ? QStringLiteral("Q1,") + d.lines + QStringLiteral(",") + d.seconds
                                                : QStringLiteral("Q0"));
    // Nothing is sent for K when the printer does not know the option or no choice was read.
    const int k = list(TData::kUnp).index;
    if (k >= 0)
        texts << QStringLiteral("K") + QString::number(k);
    const TToolSession::TUnit unit(c.session); // every option of the setting
    // The first failure ends the write; the options sent before it are not rolled back.
    for (const QString& text : texts) {
        if (!raw(command::kOptions, text)) {
            alert_Error();
            return false;
        }
    }
    return true;
}

void TQuillonPrintOptions::btn_SAVELOGOOPTIONSClick()
{
    TQuillonLogoData& d = c.logo;
    // Checked before the controls are disabled, so this early return cannot leave the page
    // disabled.
    d.refused = !chosen(d.print, u"Печат на графичното лого");
    if (d.refused)
        return;
    c.logo.enable(false);
    repaint();
    if (!raw(command::kOptions, QStringLiteral("L") + QString::number(d.print) + QStringLiteral(",") + d.height))
        alert_Error();
    // Read back whether or not the write succeeded, so both pages end with the printer's values
    // instead of the typed ones.
    read_LogoOptions();
    c.logo.enable(true);
    repaint();
}

void TQuillonPrintOptions::enable_AutoZBoxes(bool on)
{
    TQuillonAutoZData& d = c.autoZ;
    d.boxesOn = on;
    // Turning the boxes off also clears them; turning them on leaves their ticks alone.
    if (!on)
        d.boxes.fill(false);
}

bool TQuillonPrintOptions::read_AutoZOptions()
{
    TQuillonAutoZData& d = c.autoZ;
    if (rawPrepared(command::kOptions, QStringLiteral("IH"))) {
        const QString answer = output();
        d.printOn = true;
        // Printing counts as on unless the answer holds a '0'.
        const bool on = !answer.contains(u'0');
        d.print = on ? 1 : 0;
        d.boxesOn = on;
        // Letters are matched by case: "1pN" ticks the boxes of 'p' and 'N' but not that of 'n' or
        // 'P'. The boxes and kAutoZLetters share their index, so they must have the same length
        // and order.
        for (std::size_t b = 0; b < d.boxes.size(); ++b)
            d.boxes[b] = answer.contains(QChar::fromLatin1(kAutoZLetters[b]));
        repaint();
        return true;
    }
    if (alert_Stopped())
        return false; // nothing was read: the link's error, where it stopped, and the page as it was
    // Kept before the firmware check, whose own exchange could replace the last message.
    const QString failure = lastMessage();
    // With new enough firmware the refusal is a real error and its text is shown; with older
    // firmware the user is told that a newer one is needed. In all cases the controls are then
    // switched off below.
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
    d.printOn = false;
    d.print = -1;
    enable_AutoZBoxes(false);
    repaint();
    return false;
}

bool TQuillonPrintOptions::write_AutoZOptions()
{
    TQuillonAutoZData& d = c.autoZ;
    d.refused = !chosen(d.print, u"Автоматичен печат");
    if (d.refused)
        return false;
    // Printing on with the boxes of 'p' and 'N' ticked gives "H1pN".
    QString text = QStringLiteral("H") + QString::number(d.print);
    for (std::size_t b = 0; b < d.boxes.size(); ++b)
        if (d.boxes[b])
            text += QChar::fromLatin1(kAutoZLetters[b]);
    bool ok = rawPrepared(command::kOptions, text);
    if (ok) {
        // Only a command 41 that went through makes the options stay.
        ok = checked(command::kSwitches, QString(), 1, true);
        // An empty answer passes as success; one with text must begin with 'P'.
        if (ok && !output().isEmpty())
            ok = output().startsWith(u'P');
    }
    repaint();
    return ok;
}

void TQuillonPrintOptions::run_AutoZ(bool write)
{
    c.autoZ.busy = true;
    repaint();
    // Asked before the read or write, so neither is tried on a printer whose firmware is too old
    // or that does not answer.
    const TFirmware fw = firmwareCheck();
    if (fw == TFirmware::newer) {
        // A lost link: its error and where it stopped, as a read's, once.
        if (write) {
            if (!write_AutoZOptions() && !alert_Stopped())
                information(QStringLiteral("Опциите не са записани правилно."));
        } else if (!read_AutoZOptions() && !alert_Stopped()) {
            information(QStringLiteral("Опциите не са прочетени правилно."));
        }
    } else if (fw == TFirmware::older) {
        information(QString::fromUtf16(kNewerFirmware) + (write ? QString() : QStringLiteral("\r\n")));
    } else {
        alert_Stopped(); // the firmware check's own link failure
    }
    c.autoZ.busy = false;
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
    // The boxes are usable while item 1, automatic printing on, is chosen; another choice clears
    // them.
    enable_AutoZBoxes(c.autoZ.print == 1);
    repaint();
}
