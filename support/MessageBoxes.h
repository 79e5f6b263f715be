#pragma once
// The one place where the program shows a modal message box. Every box is first
// described as a TMessageBoxRequest; an installed answerer answers it (tests do so,
// without a window), else the installed alerts show it to the user. With neither
// the box is logged and answered with its default button.
#include "support/TAlerts.h"

#include <functional>

class MessageBoxes {
public:
    using Answerer = std::function<int(const TMessageBoxRequest&)>;

    // Answers idOk, idYes or idNo.
    static int show(const TMessageBoxRequest& request);

    // Installs `answerer` ahead of the alerts; an empty one removes it.
    static void setAnswerer(Answerer answerer);

    // Installs the alerts that show boxes to the user (not owned; nullptr: none).
    static void setAlerts(TAlerts* alerts);
    static TAlerts* alerts();

private:
    static Answerer& answerer();
    static TAlerts*& installedAlerts();
};

// Installs an answerer for the lifetime of the scope.
class TMessageBoxAnswerScope {
public:
    explicit TMessageBoxAnswerScope(MessageBoxes::Answerer answerer) { MessageBoxes::setAnswerer(std::move(answerer)); }
    ~TMessageBoxAnswerScope() { MessageBoxes::setAnswerer({}); }
    TMessageBoxAnswerScope(const TMessageBoxAnswerScope&) = delete;
    TMessageBoxAnswerScope& operator=(const TMessageBoxAnswerScope&) = delete;
};

// Installs alerts for the lifetime of the scope (the program's main window does so).
class TAlertsScope {
public:
    explicit TAlertsScope(TAlerts& alerts) : previous_(MessageBoxes::alerts()) { MessageBoxes::setAlerts(&alerts); }
    ~TAlertsScope() { MessageBoxes::setAlerts(previous_); }
    TAlertsScope(const TAlertsScope&) = delete;
    TAlertsScope& operator=(const TAlertsScope&) = delete;

private:
    TAlerts* previous_;
};
