#pragma once
// The captions of the cash-register tools' own message boxes; boxes not named here
// carry the program's fixed caption.
#include <QString>

namespace crcaption {

inline const QString tallion = QStringLiteral("Tallion"); // the tools' messages (showInfo, CSV files)
inline const QString attention = QStringLiteral("Внимание!"); // deleting all clients
inline const QString areYouSure = QStringLiteral("Сигурни ли сте?"); // an import that replaces the grid's rows
inline const QString import = QStringLiteral("Импорт"); // writing the header and footer lines just imported
inline const QString irreversible = QStringLiteral("ВНИМАНИЕ!!!"); // fiscalisation
inline const QString logoAttention = QStringLiteral("Внимание!!!"); // loading a logo

} // namespace crcaption
