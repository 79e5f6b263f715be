#pragma once
// Controls carry the names the program and its tests find them by.
#include <QString>
#include <utility>

template <typename W, typename... Args>
W* named(const char* name, Args&&... args)
{
    W* w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(name));
    return w;
}
