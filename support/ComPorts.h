#pragma once
// The one fixed scheme that maps the COM port numbers the program and its
// settings speak of onto Linux serial devices, and back:
//
//   COM 1   .. COM 32   =  /dev/ttyS0   .. /dev/ttyS31    (on-board UARTs)
//   COM 33  .. COM 64   =  /dev/ttyUSB0 .. /dev/ttyUSB31  (USB serial adapters)
//   COM 65  .. COM 96   =  /dev/ttyACM0 .. /dev/ttyACM31  (USB CDC devices, the devices' virtual COM port)
//   COM 97  .. COM 112  =  /dev/ttyAMA0 .. /dev/ttyAMA15  (ARM boards' UARTs, Raspberry Pi)
//   COM 113 .. COM 128  =  /dev/rfcomm0 .. /dev/rfcomm15  (Bluetooth serial ports)
//   COM 129 .. COM 192  =  /dev/pts/0   .. /dev/pts/63    (pseudo-terminals: the simulator, socat)
//   COM 193 .. COM 200  =  /dev/ttyO0   .. /dev/ttyO7     (TI OMAP UARTs)
//   COM 201 .. COM 208  =  /dev/ttymxc0 .. /dev/ttymxc7   (NXP i.MX UARTs)
//   COM 209 .. COM 216  =  /dev/ttyTHS0 .. /dev/ttyTHS7   (NVIDIA Tegra UARTs)
//   COM 217 .. COM 224  =  /dev/ttySAC0 .. /dev/ttySAC7   (Samsung UARTs)
//   COM 225 .. COM 232  =  /dev/ttyMI0  .. /dev/ttyMI7    (MOXA serial boards)
//   COM 233 .. COM 236  =  /dev/ttyGS0  .. /dev/ttyGS3    (USB gadget serial)
//   COM 237 .. COM 240  =  /dev/ircomm0 .. /dev/ircomm3   (IrDA serial ports)
//   COM 241 .. COM 248  =  /dev/tnt0    .. /dev/tnt7      (tty0tty null-modem pairs)
//   COM 249 .. COM 252  =  /dev/ttyMSM0 .. /dev/ttyMSM3   (Qualcomm UARTs)
//   COM 253 .. COM 255  =  /dev/ttyPS0  .. /dev/ttyPS2    (Xilinx Zynq UARTs)
//
// The first three blocks are those of the settings written before the others
// joined; each block keeps its place. Other numbers and other devices have no
// counterpart. The serial link opens the path of its port number; the COM-port
// listing shows each present device as its number. Both use these functions, so
// the two always agree.
#include <QString>

namespace ComPorts {

constexpr int firstComNumber = 1;
constexpr int lastComNumber = 255;

// "/dev/ttyS0" for 1 ...; empty for a number outside the scheme.
QString devicePath(int comNumber);

// The COM number of a device path ("/dev/ttyUSB0", "/dev/pts/3" or the bare
// names "ttyUSB0", "pts/3"); -1 for a device outside the scheme.
int numberOfDevice(const QString& devicePathOrName);

// False for a number whose device has no modem lines to set (a pseudo-terminal).
bool hasModemLines(int comNumber);

// The folder of the pseudo-terminals, which the system's port list leaves out.
QString pseudoTerminalFolder();

// The Windows-style device name "COM12" for 12 (no blank).
QString deviceName(int comNumber);

// The list item "COM 12" for 12 (with a blank), as the port lists show it.
QString portItem(int comNumber);

} // namespace ComPorts
