#pragma once
#include "core/model/TModelDescription.h"
#include "descriptions/current/CurrentModelTable.h"

// What every current-generation description does: its series decides the error
// style, the packet format, the status set-up and the command groups it calls from
// the series command library; its row gives the rest.
class TCurrentDescription : public TModelDescription {
public:
    explicit TCurrentDescription(const TCurrentModelRow& row) : fRow(row) { }

    const TCurrentModelRow& modelRow() const { return fRow; }

    // Series A and B: the error flags of their own table for bytes 0..5, other
    // bytes change nothing; series C: the series library's flags for any byte.
    void set_sByteErrors(int byteIndex) override;
    // The series library's groups in their order; series A calls all but the
    // clients group. Stops at the first group that fails.
    void add_DDCommands() override;

    int cmdIndex = 0; // kept with the class's members; nothing uses it

protected:
    TModelSettings modelSettings() const override;
    void setup_StatusBytes(TFiscalDevice& core) override;
    std::span<const TStatusBitRow> statusBits() const override;
    std::span<const TPCRRow> pcrRows() const override;
    std::span<const TOPOSRow> oposRows() const override;

private:
    bool isSeriesC() const { return fRow.series == seriaC; }
    void setup_sByte(TFiscalDevice& core, int byteIndex);
    void set_sByteDescriptions(TFiscalDevice& core, int byteIndex);
    void set_sByteBitsInUse(TFiscalDevice& core, int byteIndex);

    const TCurrentModelRow& fRow;
};
