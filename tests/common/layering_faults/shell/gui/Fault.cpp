// A fault the layering check must find: the window including a tool.
#include "tools/gui/TDeviceTools.h"
