#pragma once
#include <QString>

// Read-only view of one status bit for the status display; refreshed from the
// status-bit table by TStatusBytes.
class TStatusBit {
public:
    const QString& TextDescription() const { return fTextDescription; }
    bool InUse() const { return fInUse; }
    bool CurrentState() const { return fCurrentState; }
    bool Error_ForProduction() const { return fError_ForProduction; }
    bool Error_ForDevelopmentAndTest() const { return fError_ForDevelopmentAndTest; }
    bool Error_ForService() const { return fError_ForService; }
    bool Error_ForEndUser() const { return fError_ForEndUser; }

private:
    friend class TStatusBytes;
    QString fTextDescription;
    bool fInUse = false;
    bool fCurrentState = false;
    bool fError_ForProduction = false;
    bool fError_ForDevelopmentAndTest = false;
    bool fError_ForService = false;
    bool fError_ForEndUser = false;
};
