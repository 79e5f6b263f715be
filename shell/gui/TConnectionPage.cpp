#include "shell/gui/TConnectionPage.h"

#include "shell/gui/NamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QLineEdit* digitsEdit(const char* name)
{
    QLineEdit* e = named<QLineEdit>(name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

} // namespace

TConnectionPage::TConnectionPage(QWidget* parent) : QWidget(parent)
{
    cbx_CommunicationType = named<QComboBox>("cbx_CommunicationType");
    cbx_ComPorts = named<QComboBox>("cbx_ComPorts");
    btn_RefreshComPorts = named<QPushButton>("btn_RefreshComPorts", QStringLiteral("..."));
    cbx_Baudrate = named<QComboBox>("cbx_Baudrate");
    cbx_Baudrate->addItems({"9600", "19200", "38400", "57600", "115200"});
    cbx_Baudrate->setCurrentIndex(-1);
    ed_IPADR = named<QLineEdit>("ed_IPADR");
    ed_IPADR->setMaxLength(15);
    ed_IPPORT = digitsEdit("ed_IPPORT");
    lb_RemooteSerialNumber = named<QLabel>("lb_RemooteSerialNumber");
    ed_RemooteSerialNumber = digitsEdit("ed_RemooteSerialNumber");
    chbx_StopStatusErrors =
        named<QCheckBox>("chbx_StopStatusErrors", QStringLiteral("Изключване на съобщения за статус грешки"));
    btn_ConnectToDevice = named<QPushButton>("btn_ConnectToDevice", QStringLiteral("Връзка с устройството"));

    cbx_CommunicationType->setToolTip(
        QStringLiteral("Моля - посочете правилния тип на комуникация за избрания модел!"));
    cbx_ComPorts->setToolTip(QStringLiteral("Моля - посочете правилния СОМ порт!"));
    cbx_Baudrate->setToolTip(QStringLiteral("Моля - посочете правилната скорост на комуникация за избрания модел!"));
    ed_IPADR->setToolTip(QStringLiteral("Моля - посочете правилния IP Address!"));
    ed_IPPORT->setToolTip(QStringLiteral("Моля - посочете правилния порт!"));
    btn_RefreshComPorts->setToolTip(QStringLiteral("Опресняване на списъка с СОМ портове"));

    lb_CommunicationType = named<QLabel>("lb_CommunicationType", QStringLiteral("Тип на връзка"));
    lb_ComPorts = named<QLabel>("lb_ComPorts", QStringLiteral("СОМ порт"));
    lb_Baudrate = named<QLabel>("lb_Baudrate", QStringLiteral("Скорост"));
    lb_IPADR = named<QLabel>("lb_IPADR", QStringLiteral("TCP/IP - IP адрес"));
    lb_IPPORT = named<QLabel>("lb_IPPORT", QStringLiteral("TCP/IP - порт"));
    for (QWidget* w : std::initializer_list<QWidget*>{lb_IPADR, lb_IPPORT, ed_IPADR, ed_IPPORT})
        w->setEnabled(false);

    // Framed panels rather than untitled group boxes: the style paints a group
    // box by stretching a picture over it, which costs the first paint of this,
    // the start page, a tenth of the program's start-up.
    const auto panel = [this] {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    };
    QFrame* transport = panel();
    auto* form = new QFormLayout(transport);
    form->addRow(lb_CommunicationType, cbx_CommunicationType);
    auto* ports = new QHBoxLayout;
    ports->addWidget(cbx_ComPorts, 1);
    ports->addWidget(btn_RefreshComPorts);
    form->addRow(lb_ComPorts, ports);
    form->addRow(lb_Baudrate, cbx_Baudrate);
    form->addRow(lb_IPADR, ed_IPADR);
    form->addRow(lb_IPPORT, ed_IPPORT);
    form->addRow(lb_RemooteSerialNumber, ed_RemooteSerialNumber);
    form->addRow(chbx_StopStatusErrors);
    form->addRow(btn_ConnectToDevice);

    struct Row {
        const char* caption;
        QLabel** value;
        const char* name;
        bool visible;
    };
    const Row rows[] = {
        {"Състояние:", &lb_DeviceConnected_2, "lb_DeviceConnected_2", true},
        {"LAN:", &lb_LANConnected_2, "lb_LANConnected_2", true},
        {"Тип:", &lb_Device_Type_02, "lb_Device_Type_02", true},
        {"Модел:", &lb_ModelName_2, "lb_ModelName_2", true},
        {"Сериен номер:", &lb_SerialNumber_2, "lb_SerialNumber_2", true},
        {"Фискална памет:", &lb_FM_Number_02, "lb_FM_Number_02", true},
        {"Фирмуер - версия:", &lb_Firmware_Revision_02, "lb_Firmware_Revision_02", true},
        {"Фирмуер - дата:", &lb_Firmware_Date_02, "lb_Firmware_Date_02", true},
        {"Фирмуер - чексума:", &lb_Firmware_CheckSum_02, "lb_Firmware_CheckSum_02", true},
        {"Статус байтове:", &lb_StatusBytesCount_02, "lb_StatusBytesCount_02", true},
        {"Тип на протокола:", &lb_PackagedMessageType_02, "lb_PackagedMessageType_02", false},
        {"Driver language:", &lb_Language_2, "lb_Language_2", false},
        {"Code page:", &lb_Firmware_CodePage_02, "lb_Firmware_CodePage_02", false},
    };
    QFrame* identification = panel();
    auto* idForm = new QFormLayout(identification);
    for (const Row& r : rows) {
        *r.value = named<QLabel>(r.name, QStringLiteral("....."));
        (*r.value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* caption = new QLabel(QString::fromUtf8(r.caption));
        idForm->addRow(caption, *r.value);
        caption->setVisible(r.visible);
        (*r.value)->setVisible(r.visible);
    }
    lb_RemooteSerialNumber->setVisible(false);
    ed_RemooteSerialNumber->setVisible(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(transport);
    layout->addWidget(identification, 1);
}

QList<QLabel*> TConnectionPage::valueLabels() const
{
    return {lb_DeviceConnected_2,    lb_LANConnected_2,      lb_Device_Type_02,         lb_ModelName_2,
            lb_SerialNumber_2,       lb_FM_Number_02,        lb_Firmware_Revision_02,   lb_Firmware_Date_02,
            lb_Firmware_CheckSum_02, lb_StatusBytesCount_02, lb_PackagedMessageType_02, lb_Language_2,
            lb_Firmware_CodePage_02};
}
