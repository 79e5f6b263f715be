#pragma once
#include "support/TComPortsUsage.h"

#include <QStringList>

// A PC with the given serial devices.
class FakeComPorts : public TComPortsUsage {
public:
    explicit FakeComPorts(QStringList names) : names_(std::move(names)) { }
    QStringList list_DosDevices() const override { return names_; }

private:
    QStringList names_;
};
