#pragma once
// The page list of the comma-framed cash-register tool as data: every page with its
// tree node, its refresh rule and flag. The form builds its tree and pages from these
// rows; the refresh and the page-change rules read them. (Each page names its own
// action controls and read button through its form.)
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

// The 29 pages in the order of the page list.
std::span<const TKA21PageRow> ka21Pages();
// The top nodes of the tree in their order; a top node without a page of its own
// shows its first child's page.
std::span<const char16_t* const> ka21TopNodes();

// The row of a page name, compared without regard to case; nullptr when none.
const TKA21PageRow* ka21Page(const QString& name);
// Whether data_Refresh runs the page's reader.
bool ka21RefreshReads(const QString& page, bool f5pressed, const TTallionSett& flags);
// The three pages that only service firmware shows.
bool ka21ServiceOnlyPage(const QString& page);

inline const QString kKA21NonePage = QStringLiteral("jvpg_ECR21_None");
inline const QString kKA21FirstPage = QStringLiteral("jvpg_Sub_01_Clishe");
