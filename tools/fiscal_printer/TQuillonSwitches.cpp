#include "tools/fiscal_printer/TQuillonSwitches.h"

#include "core/TFiscalDevice.h"
#include "core/links/TConnector.h"
#include "core/links/TRS232Connector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"

#include <stdexcept>

namespace {

// The lists of the one-character positions: position (1 first) and list.
const std::pair<int, const char*> kFlagLists[] = {
    {1, "cbx_Sw_00_Display"},    {2, "cbx_Sw_01_DisplayCodePage"}, {3, "cbx_Sw_02_Paper"},
    {4, "cbx_Sw_03_CuttingType"}, {5, "cbx_Sw_04_CodePage"},        {9, "cbx_Sw_08_PoluOtriaz"},
    {10, "cbx_Sw_09_Presenter"},
};
const QString kSpeed = QStringLiteral("cbx_Sw_0567_BaudRate");
const QString kLabel = QStringLiteral("lb_Switches_2");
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
        if (raw(90, QStringLiteral("*1"))) {
            if (fieldCount() < 4)
                throw std::out_of_range("List index out of bounds (3)");
            const QString s = field(3);
            state().fullSwitches = s;
            for (const auto& [position, list] : kFlagLists) {
                const QChar ch = position <= s.size() ? s.at(position - 1) : QChar();
                v().setIndex(QLatin1String(list), ch.isDigit() ? ch.digitValue() : -1);
            }
            v().setIndex(kSpeed, TFDMisc::StrToCase_FullMatch(s.mid(5, 3), kSpeedBits));
            ok = true;
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
        ok = false;
    }
    v().setText(kLabel, state().fullSwitches);
    return ok;
}

void TQuillonSwitches::page_Shown()
{
    if (!read_Switches())
        v().setText(kLabel, core().dd().i90().SoftwareSwitches());
    repaint();
}

void TQuillonSwitches::enable_Controls(bool on)
{
    for (const char* b : {"btn_Get_Switches", "btn_Set_Switches"})
        v().setEnabled(QLatin1String(b), on);
    for (const auto& [position, list] : kFlagLists)
        v().setEnabled(QLatin1String(list), on);
    v().setEnabled(kSpeed, on);
}

void TQuillonSwitches::btn_Get_SwitchesClick()
{
    enable_Controls(false);
    repaint();
    read_Switches();
    enable_Controls(true);
    repaint();
}

void TQuillonSwitches::btn_Set_SwitchesClick()
{
    if (!confirm(false))
        return;
    enable_Controls(false);
    repaint();
    write_Switches();
    if (c.host.toolAlive && !c.host.toolAlive())
        return; // the window's connect action has freed the tool
    enable_Controls(true);
    repaint();
}

bool TQuillonSwitches::write_Switches()
{
    const QString read = state().fullSwitches;
    if (read.size() < 16) {
        // Positions 11 to 16 and the paper comparison come from a reading.
        alert(QStringLiteral("Ключовете не са прочетени от принтера. Моля прочетете ги преди запис."));
        return false;
    }
    auto flag = [this](const char* list) {
        const int i = v().index(QLatin1String(list));
        return i == 1 ? QStringLiteral("1") : QStringLiteral("0");
    };
    QString s = flag("cbx_Sw_00_Display") + flag("cbx_Sw_01_DisplayCodePage");
    const int paperRead = read.at(2).isDigit() ? read.at(2).digitValue() : -1;
    s += flag("cbx_Sw_02_Paper");
    const bool paperChanged = v().index(QStringLiteral("cbx_Sw_02_Paper")) != paperRead;
    s += flag("cbx_Sw_03_CuttingType") + flag("cbx_Sw_04_CodePage");
    if (v().index(QStringLiteral("cbx_Sw_04_CodePage")) == 1 &&
        !question(QStringLiteral("Внимание! Тази версия на програмата е проектирана единствено за кодова таблица "
                                 "Win1251.\r\nСигурни ли сте, че искате да промените настройката за кодова таблица?\r\n"),
                  false))
        return false;
    const int speedIndex = v().index(kSpeed);
    s += speedBits(speedIndex);
    if (speedIndex < 0 || speedIndex >= speeds().size()) {
        alert(QStringLiteral("Моля посочете скорост на комуникация!"));
        return false;
    }
    const int speed = speeds().at(speedIndex).toInt();
    TRS232Connector& serial = core().RS232();
    const bool speedChanged = serial.Active() && speed != serial.baudRate();
    s += flag("cbx_Sw_08_PoluOtriaz") + flag("cbx_Sw_09_Presenter") + read.mid(10, 6);
    if (!raw(41, s)) {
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
