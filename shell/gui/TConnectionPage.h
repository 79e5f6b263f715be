#pragma once
// The connection page's controls: transport, COM port, speed, address and port,
// the status-errors box, the connect button and the identification rows. The
// main window drives them.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TConnectionPage : public QWidget {
    Q_OBJECT
public:
    explicit TConnectionPage(QWidget* parent = nullptr);

    QComboBox* cbx_CommunicationType;
    QComboBox* cbx_ComPorts;
    QPushButton* btn_RefreshComPorts;
    QComboBox* cbx_Baudrate;
    QLineEdit* ed_IPADR;
    QLineEdit* ed_IPPORT;
    QLabel* lb_RemooteSerialNumber;
    QLineEdit* ed_RemooteSerialNumber;
    QCheckBox* chbx_StopStatusErrors;
    QPushButton* btn_ConnectToDevice;

    QLabel* lb_CommunicationType;
    QLabel* lb_ComPorts;
    QLabel* lb_Baudrate;
    QLabel* lb_IPADR;
    QLabel* lb_IPPORT;

    // Identification values, "....." until filled.
    QLabel* lb_DeviceConnected_2;
    QLabel* lb_LANConnected_2;
    QLabel* lb_Device_Type_02;
    QLabel* lb_ModelName_2;
    QLabel* lb_SerialNumber_2;
    QLabel* lb_FM_Number_02;
    QLabel* lb_Firmware_Revision_02;
    QLabel* lb_Firmware_Date_02;
    QLabel* lb_Firmware_CheckSum_02;
    QLabel* lb_StatusBytesCount_02;
    QLabel* lb_PackagedMessageType_02;
    QLabel* lb_Language_2;
    QLabel* lb_Firmware_CodePage_02;

    QList<QLabel*> valueLabels() const;
};
