#pragma once
// The one table of model codes and their description objects. Every family of
// descriptions gives its rows (one line a row, see ModelFamilies.h); the table
// creates one object per object name and answers, for a code and a use, the
// object or none.
#include "shell/DeviceModels.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TModelDescription;

// Where the binding uses a row's object.
enum TModelUse : uint8_t {
    use_None = 0,
    use_ByRow = 1, // SetFCore_ByGlobalIndex binds it
    use_Init = 2, // SetFCore_ByGlobalIndex's second step and client mode use it
    use_BindAndInit = 4, // bindAndInit binds it
    use_All = use_ByRow | use_Init | use_BindAndInit,
};

using TModelFactory = std::unique_ptr<TModelDescription> (*)();

template <class T>
std::unique_ptr<TModelDescription> makeModel()
{
    return std::make_unique<T>();
}

// One row. Rows that name the same object share it (one object serves two codes);
// an object that is held but never bound has the code dm_UNKNOWN and use_None.
struct TModelRow {
    TDEVICE_MODEL code;
    const char* object;
    TModelFactory create;
    uint8_t use;
};

class TModelTable {
public:
    // Creates the objects of every family's rows, in row order.
    explicit TModelTable(std::span<const std::span<const TModelRow>> families);
    ~TModelTable();
    TModelTable(const TModelTable&) = delete;
    TModelTable& operator=(const TModelTable&) = delete;

    // The object a code has for `use`; nullptr when the code has none.
    TModelDescription* forUse(int code, TModelUse use) const;
    TModelDescription* byRow(int code) const { return forUse(code, use_ByRow); }
    TModelDescription* forInit(int code) const { return forUse(code, use_Init); }
    TModelDescription* forBindAndInit(int code) const { return forUse(code, use_BindAndInit); }
    // The object of that name; nullptr when no row names it.
    TModelDescription* object(QStringView name) const;
    int objectCount() const { return int(objects_.size()); }

private:
    struct Code {
        TModelDescription* object = nullptr;
        uint8_t use = use_None;
    };
    struct Named {
        QString name;
        std::unique_ptr<TModelDescription> object;
    };
    TModelDescription* objectFor(const TModelRow& row);

    std::vector<Named> objects_;
    std::array<Code, TDEVICE_MODEL_Count> codes_{};
};
