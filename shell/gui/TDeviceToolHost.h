#pragma once
// The embedded configuration tools as the main window sees them. The tools sit above
// the window (they use the window, the window does not know them), so the program
// registers a maker for each tool at start-up and the window asks for them by kind.
#include "shell/ModelTraits.h"

#include <QString>

#include <functional>

class QWidget;
class TDeviceUse;
class Tdm;
class Tsdm;
class TfmMainForm;
struct TTilset_GlobalSettings;

// What the window asks of an embedded tool. The object is owned by its widget (usually
// it is the widget itself): the window frees a tool by deleting the widget.
class TDeviceToolForm {
public:
    virtual ~TDeviceToolForm() = default;
    // The tool's top widget; the window parents it into page 301 and keeps it the page's size.
    virtual QWidget* form() = 0;
    // The tool's flags of the settings record (auto-refresh flags, read buttons):
    // apply_TallionSettings / apply_QuillonSettings.
    virtual void apply_Settings(const TTilset_GlobalSettings& settings) = 0;
    // Re-read the page shown now: data_Refresh for the cash-register tools,
    // refresh_PRINTER for the fiscal-printer tool. True on F5 and after connecting.
    virtual void data_Refresh(bool f5pressed) = 0;
    // False while the window shows the tool for the first time on page 301 and reads
    // its page right after (connecting): the first show then shows its first page
    // without reading it, and the page is read once.
    virtual void set_FirstShowReads(bool /*reads*/) {}
    // The main window has closed and the program ends once the tool has gone (the window
    // closes and frees it right after): a work under way stops at its next step, every
    // later one at once, and the tool shows nothing more.
    virtual void programEnding() {}
    // Who uses the device (the data module's), given before the tool is shown: the tool's
    // operations hold it, and none starts while the window's script or connect holds it.
    virtual void set_DeviceUse(TDeviceUse& /*use*/) {}
    // True while an operation or a long work of the tool runs (the window takes its turn
    // inside it).
    virtual bool working() const { return false; }
    // `then` once the tool's operation or long work has ended, at once when none runs.
    virtual void whenIdle(std::function<void()> then) { then(); }
};

// What a maker is given: the data modules, the main window and the page to live in.
struct TDeviceToolContext {
    Tdm& dm;
    Tsdm& sdm;
    TfmMainForm& mainForm;
    QWidget* page;
};

// Makes one tool; returns nullptr or throws on failure.
using TDeviceToolMaker = std::function<TDeviceToolForm*(const TDeviceToolContext&)>;

// Registers (or, with an empty maker, removes) the maker of one kind of tool.
void register_DeviceTool(TDeviceTool kind, TDeviceToolMaker maker);
// The registered maker of a kind, or nullptr when none is registered.
const TDeviceToolMaker* deviceToolMaker(TDeviceTool kind);
