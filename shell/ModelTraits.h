#pragma once
// What the program decides by model code outside the model descriptions: one row per
// TDEVICE_MODEL, one column per trait (ModelTraits.cpp), read through modelTraits().
//
//   if (modelTraits(dm.settings().Model).newDevice) ...
//
// Look up the bound model (settings.Model) or the row model (the MODEL of the supported-device
// row settings.GlobalIndex), whichever the caller's rule names.
#include "shell/DeviceModels.h"

#include <cstdint>
#include <span>

// The configuration tool of page 301.
enum class TDeviceTool : uint8_t { none, Tallion_KA21, KB32, Quillon };

// P comma-framed fiscal printers, R comma-framed cash registers, T TAB-framed models.
enum TModelFamily : uint8_t { mf_None, mf_P, mf_R, mf_T };
// How command 90 asks for service firmware: "?" or "?" TAB.
enum TServiceAsk : uint8_t { sa_None, sa_Comma, sa_Tab };
// The commissioning-date query: command 116 with "0021D,5", with "0\t00118\t16\t", or command 37 with "7".
enum TSodQuery : uint8_t { sq_None, sq_Comma116, sq_Tab116, sq_Cmd37 };
// How the commissioning date stands in that answer.
enum TSodLayout : uint8_t { sl_HexPairs, sl_DayFirst, sl_YearWord };
// The receipt header's address line: none, command 43 in the DOS Cyrillic code page, command 43, variable Header.
enum TAddressLine : uint8_t { al_None, al_DosText, al_Text, al_Variable };
// The X-series tool's model groups and its print-width choices (42/48/64 columns, or 42 alone).
enum TXGroup : uint8_t { xg_None, xg_Printer, xg_Register };
enum TPrintWidths : uint8_t { pw_None, pw_42_48_64, pw_42 };

struct TModelTraits {
    TDEVICE_MODEL model;
    TModelFamily family;
    bool xSeries;
    TDeviceTool tool; // none: the cash-register tool for a cash-register row, else no tool
    bool fourDigitPassword; // operators' default password is the four-digit one
    TServiceAsk serviceAsk;
    bool modem; // the IMSI is asked of the modem by AT command
    bool menuAroundModem; // the menu is moved before and after that query
    TSodQuery sodQuery;
    TSodLayout sodLayout;
    TAddressLine addressLine;
    // the comma-framed cash-register tool
    bool newDevice;
    bool autoPowerOff; // the auto-power-off field of the parameters page
    bool emptyPagesOnly; // every page gives way to the empty page
    bool journalByDocsRange; // the journal is read through Set_DocsRange_ByDateTime
    // the X-series tool
    TXGroup xGroup;
    bool xFiscalPrinter; // the keys and clients pages give way to the empty page
    uint8_t programmableKeys;
    bool paperCut;
    TPrintWidths printWidths;
    bool kvxPreset; // the customer-preset button
    // the fiscal-printer tool
    bool autoCut; // the auto-cut print option
    uint8_t logoRowBytes;
};

// The row of a model code; a code outside the enumeration reads as dm_UNKNOWN's row.
const TModelTraits& modelTraits(int modelCode);
// Every row, in code order.
std::span<const TModelTraits> modelTraitTable();
