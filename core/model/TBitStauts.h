#pragma once
#include <QString>
#include <array>

// One status bit of a description: what the last answer said, whether the model
// uses it, whether it is an error at each checking level, and its three texts.
struct TBitStauts {
    bool currentState = false;
    bool inUse = false;
    bool itIsError_ForProduction = false;
    bool itIsError_ForDevelopmentAndTest = false;
    bool itIsError_ForService = false;
    bool itIsError_ForEndUser = false;
    QString description_00;
    QString description_01;
    QString description_02;
};

// Element byte * 8 + bit; bit 0 is the least significant.
using TStatuses = std::array<TBitStauts, 64>;
