#pragma once
// What the X-series benchmarks put into the simulated device: numbered items, and the
// client places of a model with three clients in the first places.
#include "tests/sim/SimVariablesSide.h"

namespace bench {

inline void kb32Items(sim::SimVariablesSide& side, int count)
{
    for (int plu = 1; plu <= count; ++plu) {
        sim::SimItem item;
        item.name = "Artikul " + QByteArray::number(plu);
        item.price = "12.34";
        item.barcodes[0] = "380000" + QByteArray::number(plu);
        side.setItem(plu, item);
    }
}

inline void kb32ThreeClients(sim::SimVariablesSide& side, int places)
{
    side.setClientPlaces(places);
    for (int place : {1, 2, 3})
        side.setClient(place, sim::SimClient{"Firma", "0", "121212121", "", "", "", ""});
    side.setVariable("Seller", "Ivan");
}

} // namespace bench
