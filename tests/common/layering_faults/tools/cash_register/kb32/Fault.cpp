// A fault the layering check must find: a cash-register tool including the fiscal-printer tool.
#include "tools/fiscal_printer/TQuillonContext.h"
