#pragma once
// What the remote-service page (jvpg_RemmoteServices) shows: its four labels (text,
// colour, shown or not) and the button's caption. The logic writes it; the page shows it.
#include <QString>

#include <array>

enum class TQuillonColour { none, green, blue, maroon, red, black };

struct TQuillonRemoteData {
    // lb_RemooteService, lb_RemooteSessionSecs, lb_RemoteCounter_01, lb_RemoteCounter_02.
    enum Label { Status, Seconds, CounterCaption, Counter, LabelCount };
    struct Shown {
        QString text;
        TQuillonColour colour = TQuillonColour::none; // none: as the page was made
        bool visible = true;
    };
    std::array<Shown, LabelCount> labels;
    QString button; // btn_RemooteServiceOn's caption; empty: as the page was made
    bool buttonEnabled = true;
};
