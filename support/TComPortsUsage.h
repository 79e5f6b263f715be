#pragma once
// Finds the serial ports of the PC and reads port numbers from texts.
#include <QStringList>

class TComPortsUsage {
public:
    TComPortsUsage() = default;
    virtual ~TComPortsUsage() = default;

    // Fills `targetItems` with "COM n" items ordered by number; True when at least one was found.
    bool fill_List(QStringList& targetItems) const;

    // The port number of "COM 3", "COM3" or "3"; -1 when the text holds none.
    static int calculate_FromText(const QString& sourceText);

    // The ports found, as "COM n" items ordered by number.
    QStringList get_ComPortsList() const;

    // The names of the serial devices present ("COM3", "COM12", ...), sorted
    // ignoring case. Tests replace it to stand for a PC's devices.
    virtual QStringList list_DosDevices() const;

    // The items "COM n" for every device name "COMn", n = 1..255 (any case).
    static int list_ComPorts_ByDosDevices(const QStringList& deviceNames, QStringList& targetList);
};
