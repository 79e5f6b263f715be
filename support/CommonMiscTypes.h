#pragma once
// Small types shared by the utility component and its callers.
#include <QObject>
#include <functional>

enum TMiscDialogTypes { qstn_YesNo_FBtn = 0, qstn_YesNo_SBtn = 1, inf_OkBtn = 2 };

enum TPadCase { pcLeft, pcRight, pcCenter };

enum TPasswordScore { ps_Blank = 0, ps_VeryWeak = 1, ps_Weak = 2, ps_Medium = 3, ps_Strong = 4, ps_VeryStrong = 5 };

enum TDSTPeriod { tzi_Unknown = 0, tzi_NotDST = 2, tzi_DST = 3, tzi_NotAvailable = 1 };

// Fired by TFDMisc::sleep_ForMSec once per second of waiting: (sender, milliseconds waited).
using TWaitSleepForEvent = std::function<void(QObject* sender, quint32 mSec)>;
