#include "shell/FileTrafficLog.h"

#include "support/TFD_Sniffer.h"

void TFD_SnifferDeleter::operator()(TFD_Sniffer* log) const
{
    delete log;
}

TFileTrafficLog make_FileTrafficLog(TFDMisc& misc, TErrContainer& errors)
{
    TFileTrafficLog log(new TFD_Sniffer);
    log->Settings().FileName = QStringLiteral("SnifferSettings");
    log->Settings().FileFormat = TSnifferFileFormats::snif_INI;
    log->DataFile().FileName = QStringLiteral("Data");
    log->DataFile().FileFormat = TSnifferFileFormats::snif_TXT;
    log->set_Misc(&misc);
    log->set_Errors(&errors);
    TExternalLogInfo& info = log->RowsDescription().ExternalInfo;
    info.Delimiter = QStringLiteral(" : ");
    info.Marker_To = QStringLiteral(" -> ");
    info.Marker_From = QStringLiteral(" <- ");
    return log;
}
