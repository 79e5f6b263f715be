#pragma once
// The page list of the comma-framed cash-register tool as data: every page with its
// tree node, its refresh rule and flag, and the action controls OpraviControlite
// switches. The form builds its tree and pages from these rows; the refresh and the
// page-change rules read them.
#include "shell/TTilset_GlobalSettings.h"

#include <QString>
#include <QStringList>

#include <span>

// When data_Refresh reads a page: never, on F5 or when its flag is set, on F5 only.
enum class TKA21Refresh { none, flagOrF5, f5Only };

struct TKA21PageRow {
    const char* name; // the page's object name
    const char16_t* node; // its tree node's caption; nullptr: no node
    const char16_t* parent; // the parent node's caption; nullptr: a top node (or none)
    TKA21Refresh refresh;
    bool TTallionSett::*flag; // the auto-refresh flag; nullptr: none
};

struct TKA21ControlsRow {
    const char* page;
    std::initializer_list<const char*> controls;
};

// The 29 pages in the order of the page list.
std::span<const TKA21PageRow> ka21Pages();
// The top nodes of the tree in their order; a top node without a page of its own
// shows its first child's page.
std::span<const char16_t* const> ka21TopNodes();
// The pages whose action controls OpraviControlite switches.
std::span<const TKA21ControlsRow> ka21PageControls();
// The 14 read buttons set_useButtonsForReading shows or hides.
QStringList ka21ReadButtons();

// The row of a page name, compared without regard to case; nullptr when none.
const TKA21PageRow* ka21Page(const QString& name);
// The action controls of a page; empty for a page outside the table.
QStringList ka21ControlsOf(const QString& page);
// Whether data_Refresh runs the page's reader.
bool ka21RefreshReads(const QString& page, bool f5pressed, const TTallionSett& flags);
// The three pages that only service firmware shows.
bool ka21ServiceOnlyPage(const QString& page);

inline const QString kKA21NonePage = QStringLiteral("jvpg_ECR21_None");
inline const QString kKA21FirstPage = QStringLiteral("jvpg_Sub_01_Clishe");
