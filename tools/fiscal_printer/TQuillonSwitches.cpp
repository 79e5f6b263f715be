#include "tools/fiscal_printer/TQuillonSwitches.h"

#include "core/TFiscalDevice.h"
#include "core/links/TConnector.h"
#include "core/links/TRS232Connector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include <stdexcept>

namespace command = quillon::command;

namespace {

using Flag = TQuillonSwitchesData::Flag;

// The positions (1 first) of the one-character lists in the switch string.
constexpr std::array<int, Flag::FlagCount> kFlagPositions = {1, 2, 3, 4, 5, 9, 10};
const QStringList kSpeedBits = {QStringLiteral("000"), QStringLiteral("100"), QStringLiteral("010"),
                                QStringLiteral("110"), QStringLiteral("001"), QStringLiteral("101"),
                                QStringLiteral("011"), QStringLiteral("111")};

} // namespace

const QStringList& TQuillonSwitches::speeds()
{
    static const QStringList s = {QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
                                  QStringLiteral("9600"),  QStringLiteral("19200"), QStringLiteral("38400"),
                                  QStringLiteral("57600"), QStringLiteral("115200")};
    return s;
}

QString TQuillonSwitches::speedBits(int index)
{
    return index >= 0 && index < kSpeedBits.size() ? kSpeedBits.at(index) : QStringLiteral("111");
}

bool TQuillonSwitches::read_Switches()
{
    state().fullSwitches.clear();
    bool ok = false;
    try {
        if (raw(command::kDiagnosticInfo, QStringLiteral("*1"))) {
            if (fieldCount() < 4)
                throw std::out_of_range("List index out of bounds (3)");
            const QString s = field(3);
            state().fullSwitches = s;
            TQuillonSwitchesData& d = c.switches;
            for (std::size_t i = 0; i < kFlagPositions.size(); ++i) {
                const int position = kFlagPositions[i];
                const QChar ch = position <= s.size() ? s.at(position - 1) : QChar();
                d.flags[i] = ch.isDigit() ? ch.digitValue() : -1;
            }
            d.speed = TFDMisc::StrToCase_FullMatch(s.mid(5, 3), kSpeedBits);
            ok = true;
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
        ok = false;
    }
    c.switches.switches = state().fullSwitches;
    return ok;
}

void TQuillonSwitches::page_Shown()
{
    if (!read_Switches())
        c.switches.switches = core().dd().i90().SoftwareSwitches();
    repaint();
}

void TQuillonSwitches::btn_Get_SwitchesClick()
{
    read_Switches();
}

void TQuillonSwitches::btn_Set_SwitchesClick()
{
    if (!confirm(false))
        return;
    write_Switches(); // the window's connect action may have freed the tool: nothing more here
}

bool TQuillonSwitches::write_Switches()
{
    const QString read = state().fullSwitches;
    if (read.size() < 16) {
        // Positions 11 to 16 and the paper comparison come from a reading.
        alert(QStringLiteral("Ключовете не са прочетени от принтера. Моля прочетете ги преди запис."));
        return false;
    }
    const TQuillonSwitchesData& d = c.switches;
    auto flag = [&d](Flag f) { return d.flags[std::size_t(f)] == 1 ? QStringLiteral("1") : QStringLiteral("0"); };
    QString s = flag(Flag::Display) + flag(Flag::DisplayCodePage);
    const int paperRead = read.at(2).isDigit() ? read.at(2).digitValue() : -1;
    s += flag(Flag::Paper);
    const bool paperChanged = d.flags[Flag::Paper] != paperRead;
    s += flag(Flag::CuttingType) + flag(Flag::CodePage);
    if (d.flags[Flag::CodePage] == 1 &&
        !question(QStringLiteral("Внимание! Тази версия на програмата е проектирана единствено за кодова таблица "
                                 "Win1251.\r\nСигурни ли сте, че искате да промените настройката за кодова таблица?\r\n"),
                  false))
        return false;
    const int speedIndex = d.speed;
    s += speedBits(speedIndex);
    if (speedIndex < 0 || speedIndex >= speeds().size()) {
        alert(QStringLiteral("Моля посочете скорост на комуникация!"));
        return false;
    }
    const int speed = speeds().at(speedIndex).toInt();
    TRS232Connector& serial = core().RS232();
    const bool speedChanged = serial.Active() && speed != serial.baudRate();
    s += flag(Flag::PoluOtriaz) + flag(Flag::Presenter) + read.mid(10, 6);
    if (!raw(command::kSwitches, s)) {
        alert_Failure();
        return false;
    }
    if (speedChanged) {
        c.dm.close_Connection();
        serial.set_baudRate(speed);
        c.dm.settings().RS232.BaudRate = speed;
        if (c.host.selectWindowSpeed)
            c.host.selectWindowSpeed(speed);
        information(QStringLiteral("При промяна на скоростта - промените влизат в сила след рестарт на "
                                   "устройството.\r\nМоля рестартирайте устройството и след като отпечата, че е "
                                   "готово - натиснете бутона \"Ok\"!"));
        return reconnect();
    }
    if (paperChanged) {
        information(QStringLiteral("Променили сте размера на хартията - промените влизат в сила след рестарт на "
                                   "устройството.\r\nМоля рестартирайте устройството и след като отпечата, че е "
                                   "готово - натиснете ботона \"Ok\"!"));
        return reconnect();
    }
    return true;
}

bool TQuillonSwitches::reconnect()
{
    bool back = false;
    for (int attempt = 0; attempt < kAttempts && !back; ++attempt) {
        c.dm.wait_For(kAttemptPauseMs);
        if (c.dm.connect_And_Recognize() != 0) {
            c.dm.close_Connection();
            continue;
        }
        back = read_Switches();
    }
    // The link in use, serial or TCP/IP, must be open again.
    TConnector* link = core().activeLink();
    if (back && link && link->Active())
        return true;
    // The window's connect action connects again only from the disconnected state.
    if (c.dm.settings().Connected.toDevice)
        c.dm.close_Connection();
    if (c.host.connectAction)
        c.host.connectAction(); // may free the tool: nothing of it is touched afterwards
    return false;
}
