#pragma once
// What the logo page (jvpg_04_Logo) holds besides the picture: the logo's print option.
// The page copies its controls into it before an operation and shows it afterwards.
#include <QString>

struct TQuillonLogoData {
    int print = -1; // cbx_PRINT_LOGO_02; -1 none
    QString height; // ed_GLHEIGHT_02
    bool optionOn = true; // the list and the height enabled
    // The picture's buttons, the option's save button and the option's labels enabled
    // (off while one of them runs).
    bool controlsOn = true;
    bool refused = false; // the list was refused: it takes the focus

    // Every control of the page on or off (the picture's label aside).
    void enable(bool on) { controlsOn = optionOn = on; }
    bool operator==(const TQuillonLogoData&) const = default;
};
