/*
 * Keeps the answerer and the alerts in two process-wide slots that show() reads anew for each box,
 * so a change counts from the next box on.
 */
#include "support/MessageBoxes.h"

#include <QDebug>

MessageBoxes::Answerer& MessageBoxes::answerer()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Answerer installed;
    return installed;
}

TAlerts*& MessageBoxes::installedAlerts()
{
    static TAlerts* installed = nullptr;
    return installed;
}

void MessageBoxes::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

void MessageBoxes::setAlerts(TAlerts* alerts)
{
    installedAlerts() = alerts;
}

TAlerts* MessageBoxes::alerts()
{
    return installedAlerts();
}

int MessageBoxes::show(const TMessageBoxRequest& request)
{
    if (answerer())
        return answerer()(request);
    if (installedAlerts() != nullptr)
        return installedAlerts()->show(request);
    // no one to ask: the text still reaches the log
    qInfo().noquote() << "Message box" << (request.caption.isEmpty() ? QString() : request.caption + QLatin1Char(':'))
                      << request.text;
    // A YesNo request that leaves defaultButton alone gets idOk here, neither idYes nor idNo.
    return request.defaultButton;
}
