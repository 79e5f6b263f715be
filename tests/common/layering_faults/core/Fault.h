#pragma once
// A fault the layering check must find: the core including the shell.
#include "shell/Tdm.h"
