#pragma once
// The one fixed scheme that maps the COM port numbers the program and its
// settings speak of onto Linux serial devices, and back:
//
//   COM 1  .. COM 32  =  /dev/ttyS0   .. /dev/ttyS31    (on-board UARTs)
//   COM 33 .. COM 64  =  /dev/ttyUSB0 .. /dev/ttyUSB31  (USB serial adapters)
//   COM 65 .. COM 96  =  /dev/ttyACM0 .. /dev/ttyACM31  (USB CDC devices, the devices' virtual COM port)
//
// Other numbers and other devices have no counterpart. The serial link opens the
// path of its port number; the COM-port listing shows each present device as
// its number. Both use these functions, so the two always agree.
#include <QString>

namespace ComPorts {

constexpr int firstComNumber = 1;
constexpr int lastComNumber = 96;

// "/dev/ttyS0" for 1 ...; empty for a number outside the scheme.
QString devicePath(int comNumber);

// The COM number of a device path ("/dev/ttyUSB0" or the bare name "ttyUSB0");
// -1 for a device outside the scheme.
int numberOfDevice(const QString& devicePathOrName);

// The Windows-style device name "COM12" for 12 (no blank).
QString deviceName(int comNumber);

// The list item "COM 12" for 12 (with a blank), as the port lists show it.
QString portItem(int comNumber);

} // namespace ComPorts
