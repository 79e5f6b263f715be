#pragma once
// How a message box reaches the user. The support and core layers describe each
// box as a TMessageBoxRequest and hand it to the installed TAlerts; the program
// with a window installs one that shows real boxes (support/gui), a headless
// program none.
#include <QObject>
#include <QPointer>
#include <QString>

// Answer codes of a box, with the values the platform's boxes use.
constexpr int idOk = 1;
constexpr int idYes = 6;
constexpr int idNo = 7;

enum class TBoxIcon { None, Information, Question, Warning, Critical };
enum class TBoxButtons { Ok, YesNo };

struct TMessageBoxRequest {
    QString text;
    QString caption;
    TBoxButtons buttons = TBoxButtons::Ok;
    int defaultButton = idOk; // idOk, idYes or idNo
    TBoxIcon icon = TBoxIcon::None;
    QPointer<QObject> owner; // the owner window; none: the application's active window
    bool platformInformation = false; // the platform's own information dialog: its own title, default position
    bool topmost = false;
};

class TAlerts {
public:
    virtual ~TAlerts() = default;
    // Shows the box modally and answers idOk, idYes or idNo.
    virtual int show(const TMessageBoxRequest& request) = 0;
};
