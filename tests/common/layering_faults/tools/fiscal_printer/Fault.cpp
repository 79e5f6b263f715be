// A fault the layering check must find: one tool including another.
#include "tools/cash_register/ka21/TKA21Context.h"
