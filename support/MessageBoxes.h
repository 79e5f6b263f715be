#pragma once
// The one place where the program shows a modal message box. Every box is first
// described as a TMessageBoxRequest; the real answer comes from a QMessageBox,
// unless an answerer is installed (tests answer boxes that way, without a window).
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMessageBox;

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
    QPointer<QWidget> owner; // none: the application's active window
    bool platformInformation = false; // the platform's own information dialog: its own title, default position
    bool topmost = false;
};

class MessageBoxes {
public:
    using Answerer = std::function<int(const TMessageBoxRequest&)>;

    // Shows the box modally and answers idOk, idYes or idNo. Without a GUI
    // application (and without an answerer) nothing is shown and the default
    // button is the answer.
    static int show(const TMessageBoxRequest& request);

    // Installs `answerer` in place of the real boxes; an empty one restores them.
    static void setAnswerer(Answerer answerer);

    // The real box for a request, not yet shown (the caller owns it).
    static QMessageBox* build(const TMessageBoxRequest& request);

private:
    static Answerer& answerer();
};

// Installs an answerer for the lifetime of the scope.
class TMessageBoxAnswerScope {
public:
    explicit TMessageBoxAnswerScope(MessageBoxes::Answerer answerer) { MessageBoxes::setAnswerer(std::move(answerer)); }
    ~TMessageBoxAnswerScope() { MessageBoxes::setAnswerer({}); }
    TMessageBoxAnswerScope(const TMessageBoxAnswerScope&) = delete;
    TMessageBoxAnswerScope& operator=(const TMessageBoxAnswerScope&) = delete;
};
