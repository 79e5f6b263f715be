#pragma once
#include "core/CoreTypes.h"
#include "core/TFreeNotification.h"
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDescriptionRows.h"
#include "core/model/TTransportSupport.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

class TFiscalDevice;

// The frame every model-description class shares. Writing fCore binds the
// description to a core and fills the core for the model (init_fCore); the
// description only points to the core and forgets it, after emptying its command
// table, when the core goes away.
class TModelDescription : public TFreeNotification {
public:
    TModelDescription() = default;
    virtual ~TModelDescription();
    TModelDescription(const TModelDescription&) = delete;
    TModelDescription& operator=(const TModelDescription&) = delete;

    TFiscalDevice* fCore() const { return fFiscalDevice; }
    // Stores the core; a core (not nullptr) is asked for free notification and
    // filled by init_fCore, whose result is not passed on.
    void set_fCore(TFiscalDevice* value);

    // False at once without a core; otherwise configures the core for the model
    // and refills its commands, property records and UnifiedPOS properties. False
    // when an exception ends it or a table row does not load (see loadReport).
    virtual bool init_fCore();
    // The first row that did not load in the last init_fCore (ok when all did).
    const TLoadResult& loadReport() const { return fLoadReport; }
    // The error flags of the four checking levels for the bits of one status byte;
    // a byte the model does not have changes nothing.
    virtual void set_sByteErrors(int byteIndex);

    // The table operations; each does nothing without a bound core.
    void clear_DDCommands();
    // Empties the command table and loads commandTables() in order.
    virtual void add_DDCommands();
    void clear_PCRs();
    virtual void add_PCRs();
    void oposProperties_Clear();
    virtual void oposProperties_Add();

protected:
    // What the frame sets on the core before the tables.
    struct TModelSettings {
        QString modelName{};
        TFiscalDeviceType deviceType = FiscalPrinter;
        TPacketFormat packetFormat = protocol_Type1;
        std::optional<TErrorStyle> errorStyle{};
        std::optional<TTransportSupport> transport{};
    };

    virtual TModelSettings modelSettings() const = 0;
    // Texts, in-use marks and error flags of the bits the model describes.
    virtual std::span<const TStatusBitRow> statusBits() const { return {}; }
    // Fills the status table once the packet format and the checking level are
    // set; the default loads statusBits(). Descriptions that build it by code
    // (from a series library) replace it.
    virtual void setup_StatusBytes(TFiscalDevice& core);
    virtual std::span<const TCommandRow> commandRows() const { return {}; }
    // The command tables, loaded one after the other: a shared table and the
    // model's own rows, say. The default is commandRows() alone.
    virtual std::vector<std::span<const TCommandRow>> commandTables() const { return {commandRows()}; }
    virtual std::span<const TPCRRow> pcrRows() const { return {}; }
    virtual std::span<const TOPOSRow> oposRows() const { return {}; }

    void coreFreeing(TFiscalDevice& core) override;

    // Keeps the first failed load of this binding and passes it on: to the
    // program's log and, with the code the failing building step left (or -1),
    // to the core's error container. Builders that add rows by code report here.
    // Answers r.ok.
    bool report_Load(const TLoadResult& r);

private:
    void configure(TFiscalDevice& core);

    TFiscalDevice* fFiscalDevice = nullptr;
    TLoadResult fLoadReport;
};
