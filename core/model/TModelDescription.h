#pragma once
#include "core/CoreTypes.h"
#include "core/TFreeNotification.h"
#include "core/model/TDescriptionRows.h"
#include "core/model/TTransportSupport.h"

#include <QString>
#include <optional>
#include <span>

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
    // only when an exception ends it.
    virtual bool init_fCore();
    // The error flags of the four checking levels for the bits of one status byte;
    // a byte the model does not have changes nothing.
    virtual void set_sByteErrors(int byteIndex);

    // The table operations; each does nothing without a bound core.
    void clear_DDCommands();
    // Empties the command table and loads commandRows().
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
    virtual std::span<const TCommandRow> commandRows() const { return {}; }
    virtual std::span<const TPCRRow> pcrRows() const { return {}; }
    virtual std::span<const TOPOSRow> oposRows() const { return {}; }

    void coreFreeing(TFiscalDevice& core) override;

private:
    void configure(TFiscalDevice& core) const;

    TFiscalDevice* fFiscalDevice = nullptr;
};
